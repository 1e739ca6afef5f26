/*
 * Shows the two one-time hints and remembers in saved flags that they were shown. The grenade hint
 * freezes the game and bars pausing, and hiding it only gives pausing back; time is restarted by
 * GrenadeButton::Clicked1.
 */
#include "mission/consumables/hints_controller.h"

#include "engine/core/time.h"
#include "foundation/distributed_prefs.h"
#include "mission/consumables/medkit_button.h"
#include "mission/game_controller.h"
#include "platform/preferences.h"

namespace game {
namespace {

constexpr char kGrenadeHintKey[] = "GrenadeHint";
constexpr char kMedkitHintKey[] = "MedkitHint";
/// Long enough for the alert wave to come into sight.
constexpr float kGrenadeHintDelay = 2.5f;
constexpr float kHintTime = 5;

}  // namespace

bool HintsController::GrenadeHintWasShown() {
  return DistributedPrefs::GetInt(kGrenadeHintKey, 0) != 0;
}

// Whether the hint is still due is decided after the delay, not here.
void HintsController::GrenadeHintShow() {
  Invoke(&HintsController::GrenadeHint, kGrenadeHintDelay);
}

void HintsController::GrenadeHint() {
  // Once the fight has stopped the grenade button is dead, and nothing could end the freeze.
  if (GrenadeHintWasShown() || gameController->HasStopped()) return;
  gameController->CanPause = false;
  engine::time::SetScale(0);
  // This flag also opens the grenade button, which refuses presses until it is set, so it has to
  // be stored for the freeze to be ended.
  DistributedPrefs::SetInt(kGrenadeHintKey, 1);
  DistributedPrefs::Save();
  GrenadeHintView->SetActive(true);
  Invoke(&HintsController::GrenadeHintHide, kHintTime);
}

void HintsController::GrenadeHintHide() {
  gameController->CanPause = true;
  GrenadeHintView->SetActive(false);
}

void HintsController::MedkitHintShow() {
  // Comes before the check of the flag, so the button is unlocked even on a save that has already
  // seen the hint.
  MedkitButton::locked = false;
  if (platform::Preferences::GetInt(kMedkitHintKey) != 0) return;
  platform::Preferences::SetInt(kMedkitHintKey, 1);
  platform::Preferences::Save();
  MedkitHintView->SetActive(true);
  Invoke(&HintsController::MedkitHintHide, kHintTime);
}

void HintsController::MedkitHintHide() { MedkitHintView->SetActive(false); }

}  // namespace game
