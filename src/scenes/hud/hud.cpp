/*
 * Assembles the mission's interface on three separate canvases: the HUD proper, a layer over
 * cutscenes and the result screen. AddHud first links the GUI controller and the mission to each
 * other, then creates the interface group, and only then calls the builders, which read those
 * links and store their own parts in them. Gauges and signs for the fight hang under the interface
 * group, while the blood and the panels hang on the HUD itself. Parts that must appear later are
 * handed over as references for the controllers to switch on.
 */
#include "scenes/hud/hud.h"

#include "foundation/tables/mission_data.h"
#include "mission/display/notes.h"
#include "mission/game_controller.h"
#include "mission/hud/alert_show.h"
#include "mission/hud/displays.h"
#include "mission/hud/gui_controller.h"
#include "mission/hud/mission_buttons.h"
#include "mission/input/clicker.h"
#include "scenes/hud/panels.h"
#include "scenes/hud/result_screen.h"
#include "scenes/hud/shop_panels.h"
#include "scenes/kit/kit.h"
#include "scenes/sounds.h"

namespace game::scenes {
namespace {

using engine::Ref;
using engine::Vec2;
using kit::Object;

/// The middle of the top row, from the top edge.
constexpr float kTopRow = -36;
// With its middle at -36, the row runs from 9 to 63 units below the top edge.
constexpr float kTopRowHeight = 54;
/// Where the player puts the fill of the health and armour bars.
constexpr kit::FillTravel kVitalTravel{.emptyX = -38, .fullX = 13};

// Carries the two moving parts of a gauge back to AddVitals, which stores them in the GUI
// controller.
struct Vital {
  Object bar;
  kit::Label value;
};

Vital AddVital(Object parent, float x, const char* icon, engine::Color color) {
  const Object vital = kit::Group(parent, "Vital", {x, 0});
  const Object bar =
      kit::Bar(vital, {.at = {14, 0}, .size = {146, 30}, .color = color, .travel = kVitalTravel});
  // The player sets the fill two units back, where it must still be in front of its track.
  bar->Parent()->Translate({0, 0, -2.5f});
  // Smaller z is nearer the viewer. The shift of -2.5 and the player's two units back come to
  // -0.5, so the icon and the figure at -1 are still drawn over the fill.
  kit::Picture(vital, {.at = {-64, 0}, .size = Vec2(48), .sprite = icon, .z = -1});
  return {bar, kit::Number(vital, {.at = {20, 0},
                                   .text = "0",
                                   .size = 28,
                                   .width = 110,
                                   .color = kit::kCream,
                                   .outlined = true,
                                   .z = -1})};
}

void AddVitals(GUIController& gui) {
  const Object corner = kit::Anchored(gui.GameInterface, kit::Edge::TopLeft);
  // Each gauge reaches from 88 left of its origin to 87 right of it, so health takes -183 to -8
  // and armour 5 to 180, inside the glass's 193 to either side.
  const Object glass = kit::Glass(corner, {.at = {205, kTopRow}, .size = {386, kTopRowHeight}});
  const Vital health = AddVital(glass, -95, "kit/heart", kit::kScarlet);
  const Vital armour = AddVital(glass, 93, "kit/armor", kit::kSky);
  gui.HPBar = health.bar;
  gui.HP = health.value;
  gui.ArmorBar = armour.bar;
  gui.Armor = armour.value;
}

void AddGoal(GUIController& gui) {
  const Object top = kit::Anchored(gui.GameInterface, kit::Edge::Top);
  const Object glass = kit::Glass(top, {.at = {0, kTopRow}, .size = {184, kTopRowHeight}});
  const auto icon = [&](const char* sprite) {
    return kit::Picture(glass, {.at = {-56, 0}, .size = Vec2(48), .sprite = sprite})->Owner();
  };
  // The skull and the clock share one spot and both are left active here, so they would be drawn
  // on top of each other unless one is switched off.
  gui.skull = icon("kit/skull");
  gui.time = icon("kit/clock");
  gui.GameRequirement = kit::Number(
      glass, {.at = {26, 0}, .size = 42, .width = 112, .color = kit::kCream, .outlined = true});
  kit::MarkLandmark(gui.GameRequirement->Owner());
  // In capitals, the "s" after the seconds would read as a 5.
  if (MissionData::GameModeToRun == GameModeEnum::SurviveMode) {
    // The mode is read once, while the HUD is built, so it has to be chosen before AddHud is
    // called.
    gui.GameRequirement->font = engine::Font::TypedBold;
  }

  // Hangs 4 units below the goal: that ends at -63, and this one, 32 high around -83, starts at
  // -67.
  gui.Bonus = kit::Glass(top, {.at = {0, kTopRow - 47}, .size = {150, 32}});
  gui.BonusText = kit::Number(gui.Bonus, {.size = 24, .width = 134, .color = kit::kGold});
  kit::MarkLandmark(gui.BonusText->Owner());
  gui.Bonus->SetActive(false);

  kit::IconButton(
      top, {.at = {138, kTopRow}, .size = 56, .icon = "kit/hud_pause", .plate = "kit/hud_disc"})
      ->Add<PauseButton>()
      ->gameController = gui.gamecontroller;
}

// Each splatter is one half of the screen: with a half width of 800 the left one is centred at
// -400 and spans -800 to 0. They start active but fully transparent, so they appear when their
// alpha is raised. Their parent is the HUD and not the interface group, so hiding that group
// leaves them alone.
void AddBlood(GUIController& gui) {
  const auto splatter = [&](const char* sprite, float side) {
    return kit::Stretched(gui.Owner(), {.at = {side * kit::HalfWidth() / 2, 0},
                                        .size = {kit::HalfWidth(), 2 * kit::kHalfHeight},
                                        .sprite = sprite,
                                        .color = engine::kWhite.WithAlpha(0),
                                        .z = kit::depth::kUnderHud})
        ->Owner();
  };
  gui.BloodL = splatter("kit/blood_left", -1);
  gui.BloodR = splatter("kit/blood_right", 1);
}

Ref<AlertShow> AddAlert(Object parent) {
  const Object sign =
      kit::Stretched(parent, {.at = {0, 205}, .size = {520, 84}, .sprite = "kit/alert_banner"})
          ->Owner();
  kit::Heading(sign, {.text = "The horde is coming!", .color = kit::kCream, .outlined = true});
  for (const float x : {-200.f, 200.f}) {
    kit::Picture(sign, {.at = {x, 0}, .size = Vec2(60), .sprite = "kit/warning"})
        ->Owner()
        ->Add<PulseNote>();
  }
  const auto alert = sign->Add<AlertShow>();
  alert->Sounds = AddSounds(sign, "alert", 2);
  return alert;
}

Ref<CountingObj> AddCountdown(Object parent) {
  const auto label =
      kit::Heading(parent, {.at = {0, 125}, .size = 60, .color = kit::kGold, .outlined = true});
  // The component sits on the label's own object but does not find the label by itself here; it is
  // given it on the next line.
  const auto countdown = label->Owner()->Add<CountingObj>();
  countdown->text = label;
  return countdown;
}

Object AddHealMercenary(Object parent, Ref<GameController> mission) {
  const Object button =
      kit::IconButton(kit::Anchored(parent, kit::Edge::Left), {.at = {76, 190},
                                                               .size = 80,
                                                               .icon = "kit/menu_mercenary",
                                                               .plate = "kit/disc_red",
                                                               .label = "Heal"});
  // Reaches 52 to the right of the centre, 12 past the button's edge, so that it reads as a badge
  // on the mercenary's icon.
  kit::Picture(kit::FaceOf(button), {.at = {32, 24}, .size = Vec2(40), .sprite = "kit/medkit"});
  button->Add<MercenaryHealButton>()->gameController = mission;
  return button;
}

/// It waits above the screen.
Ref<ShowMissionComplete> AddVictoryBanner(Object parent) {
  // The top edge is one half height above the centre, so this places the banner's middle another
  // half height beyond it.
  const Object banner = kit::Group(parent, "Mission complete", {0, 2 * kit::kHalfHeight});
  kit::Rays(banner, {}, 620);
  kit::Ribbon(banner, {}, 400, "Mission complete")->SetLocalScale({1.6f, 1.6f, 1});
  return banner->Add<ShowMissionComplete>();
}

Object AddSkipButton(Object parent, Ref<GameController> mission) {
  // Leaves the same margin of 20 on both sides of the corner: 105 less half of 170, and 52 less
  // half of 64.
  const Object button =
      kit::Button(kit::Anchored(parent, kit::Edge::TopRight), {.at = {-105, -52},
                                                               .size = {170, 64},
                                                               .label = "Skip",
                                                               .tone = kit::Steel,
                                                               .icon = "kit/arrow_right"});
  button->Add<SkipIntroButton>()->gameController = mission;
  button->SetActive(false);
  return button;
}

}  // namespace

Ref<engine::Camera> AddHud(Ref<GameController> mission) {
  const auto camera = kit::InterfaceCamera();
  camera->Owner()->tag = "MainCamera";
  camera->Owner()->Add<Clicker>()->ClickAudio = AddSound(camera->Owner(), "click");

  const Object hud = kit::Canvas("HUD", kit::depth::kHud);
  hud->SetActive(false);
  const auto gui = hud->Add<GUIController>();
  gui->gamecontroller = mission;
  // Must come before the builders: AddGoal copies the mission from the GUI controller into the
  // pause button, and AddPanels and AddShopPanels reach the GUI controller through the mission.
  mission->guicontroller = gui;

  gui->GameInterface = kit::Group(hud, "Interface");
  // The music plays for as long as there is a fight.
  AddMusic(gui->GameInterface, "music_battle");
  AddBlood(*gui);
  AddVitals(*gui);
  AddGoal(*gui);
  gui->alertShow = AddAlert(gui->GameInterface);
  mission->countingObj = AddCountdown(gui->GameInterface);
  mission->HealMercenaryButton = AddHealMercenary(gui->GameInterface, mission);
  AddPanels(hud, mission);
  AddShopPanels(hud, mission);

  // A canvas of its own, so that the banner and the skip button can show while the HUD is
  // inactive.
  const Object cutscenes = kit::Canvas("Over cutscenes", kit::depth::kHud);
  mission->showMissionComplete = AddVictoryBanner(cutscenes);
  mission->SkipIntroOutroButton = AddSkipButton(cutscenes, mission);

  AddResultScreen(mission);
  return camera;
}

}  // namespace game::scenes
