/*
 * Builds the controls for fighting on an existing HUD: fire, reload and swap buttons, the
 * ammunition gauge, the sale of clips and the cool-down button. AddGunControls runs the builders
 * in turn, and they hand the parts that change during play to the mission's GUI and player
 * controllers. Both controllers must be set on the mission before the call, because the builders
 * dereference them. The infinite count, the large clip button and the cool-down button start
 * inactive.
 */
#include "mission/display/rising_text.h"
#include "mission/game_controller.h"
#include "mission/guns/gun_buttons.h"
#include "mission/hud/gui_controller.h"
#include "mission/player/player_controller.h"
#include "scenes/hud/combat_parts.h"
#include "scenes/kit/kit.h"
#include "scenes/sounds.h"

namespace game::scenes {
namespace {

using engine::Ref;
using engine::Vec2;
using kit::Object;

// Each call makes a new canvas with its own Rise component, so two calls give two prices that move
// independently.
template <class Rise>
Object FloatingPrice() {
  const Object root = kit::Canvas("Price");
  root->Add<Rise>();
  // Set down, so that it rises to the gauges and not across them.
  kit::Price(root, {.at = {0, -84}, .size = 40, .color = kit::kCream})->amount->outline =
      kit::kSoot;
  return root;
}

/// A round button with its key's cap on its rim.
Object KeyedButton(Object hud, const kit::IconButtonOptions& looks, char key) {
  const Object button = kit::IconButton(hud, looks);
  // The offset is a fraction of the button's size: the space bar's cap sits at the middle of the
  // bottom, (0, -82) for a size of 164, and other caps at the lower left, about (-37, -37) for a
  // size of 92.
  kit::KeyCap(button, key, (key == ' ' ? Vec2(0, -0.5f) : Vec2(-0.4f)) * looks.size);
  return button;
}

void AddButtons(Object hud, Ref<GameController> mission, const CombatLayout& layout) {
  PlayerController& player = *mission->playercontroller;
  KeyedButton(hud, {.at = layout.fire, .size = 164, .icon = "kit/hud_fire", .plate = ""}, ' ')
      ->Add<Shooting>();
  // An empty group with a position of its own: moving the visible button through layout.fire does
  // not move it.
  player.ShootSpritePosition = kit::Group(hud, "Fire zone", layout.fireZone);

  player.ReloadGO =
      KeyedButton(hud, {.at = layout.reload, .size = 92, .icon = "kit/hud_reload", .plate = ""},
                  'R')
          ->Add<Reload>();
  player.ReloadGO->guiController = mission->guicontroller;

  KeyedButton(hud, {.at = layout.swap, .size = 82, .icon = "kit/hud_swap", .plate = "kit/hud_disc"},
              'Q')
      ->Add<ChangeGun>()
      ->guiController = mission->guicontroller;
}

void AddAmmunition(Object hud, GUIController& gui, Vec2 at) {
  const Object panel = kit::Glass(hud, {.at = at, .size = {260, 96}});
  // Dark steel would be lost on the glass without a light behind it.
  const Vec2 gunAt{-60, 14};
  kit::Stretched(
      panel,
      {.at = gunAt, .size = {170, 84}, .sprite = "kit/glow", .color = kit::kPaper.WithAlpha(0.6f)});
  gui.GunPlaceHolder = kit::Picture(panel, {.at = gunAt, .size = {126, 62}});

  // The width follows from the right end so that the left limit stays at 10: 116 gives 106, and 72
  // gives 62. The gun's picture ends at 3, so neither count reaches it, and the infinity sign
  // begins at 74, just past the shorter one.
  const auto rounds = [](Object parent, float rightEnd) {
    return kit::Number(parent, {.at = {rightEnd, 14},
                                .size = 44,
                                .width = rightEnd - 10,
                                .align = kit::Align::Right,
                                .color = kit::kCream});
  };
  gui.Ammo = rounds(panel, 116);
  gui.InfiniAmmo = kit::Group(panel, "Infinite ammunition");
  gui.AmmoInfi = rounds(gui.InfiniAmmo, 72);
  kit::Picture(gui.InfiniAmmo, {.at = {96, 14}, .size = {44, 44}, .sprite = "kit/infinity"});
  gui.InfiniAmmo->SetActive(false);

  kit::Picture(panel, {.at = {-108, -27}, .size = {26, 26}, .sprite = "kit/flame"});
  gui.OverheatBar = kit::Bar(panel, {.at = {13, -28},
                                     .size = {206, 16},
                                     .color = kit::kScarlet,
                                     .travel = kit::FillTravel{.emptyX = -74}});
}

/// Its zone always sells a clip, so a small sign always shows, and a large one covers that when
/// the reserve runs low.
Ref<BuyAmmo> AddBuyAmmo(Object hud, Ref<GUIController> gui, const CombatLayout& layout) {
  const Object control = kit::Pressable(hud, layout.buyAmmoZone, {240, 130});
  // Children of the control are placed from the centre of its zone, so the layout's position is
  // made relative to that: a zone at (100, 50) and a sign at (110, 40) would give (10, -10).
  const Vec2 at = layout.buyAmmo - layout.buyAmmoZone;
  const Object sign = kit::Glass(kit::FaceOf(control), {.at = at + Vec2(0, 8), .size = {150, 40}});
  kit::Picture(sign, {.at = {-50, 0}, .size = {28, 28}, .sprite = "kit/plus"});
  kit::Number(sign, {.at = {14, 0}, .text = "Buy clip", .size = 26, .color = kit::kPaper});

  const auto buy = control->Add<BuyAmmo>();
  buy->guiController = gui;
  buy->TemplateAmmoCost = FloatingPrice<AmmoMoveUp>;
  buy->BuyAmmoAudio = AddSound(control, "ammo");
  // Large enough to hide the small sign, which reaches 28 above this point where the plate reaches
  // 29. The plate alone is switched off below; the control that carries BuyAmmo stays active.
  buy->ButtonBuyAmmo =
      kit::Surface(kit::FaceOf(control), "kit/plate_brass", {.at = at, .size = {190, 58}});
  kit::Picture(buy->ButtonBuyAmmo, {.at = {-58, 0}, .size = {40, 40}, .sprite = "kit/magazine"});
  kit::Heading(buy->ButtonBuyAmmo,
               {.at = {20, 1}, .text = "Buy clip", .size = 34, .color = kit::kSoot});
  buy->ButtonBuyAmmo->SetActive(false);
  kit::KeyCap(control, 'B', at + Vec2(-106, 6));
  return buy;
}

Object AddCoolDown(Object hud, Ref<GameController> mission, Vec2 at) {
  const Object button = kit::Button(hud, {.at = at,
                                          .size = {220, 58},
                                          .label = "Cool down",
                                          .tone = kit::Steel,
                                          .icon = "kit/snowflake"});
  const auto skip = button->Add<SkipOverheat>();
  skip->gameController = mission;
  // The sound belongs to the price and not to the button, so it does not depend on the button
  // staying active.
  skip->OverHeatParticle = [] {
    const Object price = FloatingPrice<OverHeatCostMoveUp>();
    AddSound(price, "overheat", {.playOnEnable = true});
    return price;
  };
  button->SetActive(false);
  return button;
}

}  // namespace

void AddGunControls(Object hud, Ref<GameController> mission, const CombatLayout& layout) {
  const auto gui = mission->guicontroller;
  AddButtons(hud, mission, layout);
  AddAmmunition(hud, *gui, layout.ammunition);
  mission->playercontroller->BuyAmmoGO = AddBuyAmmo(hud, gui, layout);
  gui->SkipOverheat = AddCoolDown(hud, mission, layout.coolDown);
}

}  // namespace game::scenes
