/*
 * Turns a press into a throw, or into an offer to buy when the stock is empty. Clicked1 first
 * checks the cooldown, the waves and the hint, then lifts a freeze that the tutorial or the hint
 * may have set, and only then looks at the time scale.
 */
#include "mission/consumables/grenade_button.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "foundation/global.h"
#include "menus/menu_controller.h"
#include "mission/consumables/hints_controller.h"
#include "mission/game_controller.h"
#include "mission/player/player_controller.h"

namespace game {
namespace {

constexpr float kCooldown = 1;
/// The tutorial's lesson on pausing follows its first grenade after this long.
constexpr int kPausePage = 19;
constexpr float kPauseLessonDelay = 1.5f;

}  // namespace

void GrenadeButton::Update() { time_ -= engine::time::Delta(); }

void GrenadeButton::Clicked1() {
  if (time_ >= 0 || !WavesHaveBegun() || !HintsController::GrenadeHintWasShown()) return;
  if (MenuController::IsTutorial) EndTutorialFreeze();
  if (gameController->GrenadeHint->IsActive()) engine::time::SetScale(1);
  // Must come after the two steps above, or a press during their freeze would be ignored. Any
  // other freeze still blocks the throw.
  if (engine::time::Scale() <= 0) return;
  if (Stock() > 0) {
    Throw();
  } else {
    OfferMore();
  }
}

int GrenadeButton::Stock() const { return Global::Grenade(); }

void GrenadeButton::EndTutorialFreeze() {
  engine::time::SetScale(1);
  // The exchange returns the old value, so the pause lesson is scheduled by the first press only.
  if (!std::exchange(sensitivetut_, true))
    Invoke(&GrenadeButton::NextTutorialPage, kPauseLessonDelay);
}

void GrenadeButton::NextTutorialPage() {
  MenuController::SetTutorialPage(kPausePage);
  engine::time::SetScale(0);
}

void GrenadeButton::Throw() {
  time_ = kCooldown;
  gameController->hintsController->GrenadeHintHide();
  gameController->playercontroller->Grenade();
  Audio->Play();
  PlayCharacterSound();
  engine::Instantiate(GrenadeFXTemplate, GrenadePlaceHolder->Position(),
                      GrenadePlaceHolder->Rotation());
  // Comes last, so the label shows the stock as it stands after the throw.
  ShowStock();
}

}  // namespace game
