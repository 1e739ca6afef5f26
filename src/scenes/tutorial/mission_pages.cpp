#include "engine/core/time.h"
#include "menus/options/option_buttons.h"
#include "mission/game_controller.h"
#include "mission/guns/gun_buttons.h"
#include "mission/guns/gun_controller.h"
#include "mission/hud/gui_controller.h"
#include "mission/hud/mission_buttons.h"
#include "mission/player/player_controller.h"
#include "mission/tutorial/tutorial_arrow.h"
#include "scenes/kit/kit.h"
#include "scenes/tutorial/guide.h"
#include "scenes/tutorial/pages.h"

namespace game::scenes {
namespace {

using kit::Object;
using kit::Vec2;

/// Over the HUD, and under the pause panel, which the back key can open over any page.
constexpr float kOverHud = -14;
constexpr float kAdviceSeconds = 7;
/// Between the day's bonus under the goal and the banner of an alert, so that it covers neither.
constexpr float kAdviceHeight = 259;

/// The patch that the player is asked to drag in, with arrows to either side.
Object AddLookPage(Object parent) {
  const Object page = Guide::AddPage(
      parent, {{[] { return engine::FindObject("Look patch"); }, "Look around",
                "Drag here to aim, with your left thumb or with the left mouse button held."}});
  const Object patch = kit::Tappable(kit::Group(page, "Look patch", {-110, -30}, 1), {520, 280});
  const auto arrow = [&](float x, const char* sprite) {
    return kit::Picture(patch, {.at = {x, 0}, .size = Vec2(84), .sprite = sprite})->Owner();
  };
  arrow(-190, "kit/arrow_left")->Add<TutorialArrowLeft>();
  arrow(190, "kit/arrow_right")->Add<TutorialArrow>();
  return page;
}

/// A full clip cannot be reloaded.
Object TriggerOfFullGun() {
  const auto gun = GameController::instance->playercontroller->GunInHand();
  return gun && gun->Ammo == gun->CS ? Showing<Shooting>() : Object();
}

/// A line that blocks nothing, and goes away after a few seconds of the fight.
Object AddAdvice(Object parent, std::string text) {
  const Object page = kit::Group(parent, "Tutorial page");
  const Object glass = kit::Glass(page, {.at = {0, kAdviceHeight}, .size = {450, 30}});
  kit::Number(glass, {.text = std::move(text), .size = 22, .width = 420, .color = kit::kCream});
  kit::EveryFrame(glass, [glass, left = kAdviceSeconds]() mutable {
    left -= engine::time::Delta();
    if (left <= 0) glass->SetActive(false);
  });
  page->SetActive(false);
  return page;
}

}  // namespace

void AddMissionTutorial(engine::Ref<GameController> mission) {
  const Object hud = mission->guicontroller->GameInterface;
  const Object fight = kit::Group(hud, "Tutorial", {}, kOverHud);
  const Object paused = kit::Group(hud, "Tutorial of the pause panel", {}, kit::depth::kTutorial);
  mission->TutorialPages = {
      AddLookPage(fight),
      Guide::AddPage(fight, {{Showing<Shooting>, "Open fire",
                              "Tap the trigger, or press Space or the right mouse button."}}),
      Guide::AddPage(fight, {{Showing<BuyAmmo>, "Never run dry", "Tap Buy clip, or press B."}}),
      Guide::AddPage(fight, {{TriggerOfFullGun, "Your clip is full",
                              "Fire a shot first: tap the trigger, or press Space."},
                             {Showing<Reload>, "Reload", "Tap the reload button, or press R."}}),
      AddAdvice(fight, "Here they come. Aim for the head!"),
      Guide::AddPage(fight, {{Showing<PauseButton>, "Catch your breath",
                              "Tap the pause button, or press Esc."}}),
      Guide::AddPage(paused, {{Showing<SensitivityButton>, "Suit your aim",
                               "Drag the knob: right turns faster."}}),
      Guide::AddPage(paused,
                     {{Showing<ResumeButton>, "Back to your post", "Tap Resume, or press Esc."}}),
      AddAdvice(fight, "Keep them off the train!"),
      AddAdvice(fight, "You are on your own. Finish them!"),
  };
}

}  // namespace game::scenes
