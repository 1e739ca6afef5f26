/*
 * Answers a release over the button: unless touches are locked, it offers both confirmation pages
 * to the tutorial, plays its sounds and then invokes the configured method.
 */
#include "menus/button.h"

#include "engine/audio/audio_source.h"
#include "menus/menu_controller.h"
#include "menus/popups/popup_controller.h"
#include "mission/input/clicker.h"

namespace game {
namespace {

constexpr int kConfirmUnlockPage = 4;
constexpr int kConfirmUpgradePage = 6;

}  // namespace

void Button::OnReleaseOver() {
  if (Clicker::touchLock) return;
  MenuController::AdvanceTutorial(kConfirmUnlockPage);
  MenuController::AdvanceTutorial(kConfirmUpgradePage);
  // A paying button that passes these tests sounds twice, because Click is not an alternative to
  // Coins.
  if (coins && Coins && PopupController::PlayCoins) Coins->Play();
  if (Click) Click->Play();
  if (methodToCall) control->Invoke(*methodToCall, 0);
}

}  // namespace game
