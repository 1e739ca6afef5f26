/*
 * Maps each button to one call on the mission's controller, except for the two that quit the game
 * or close its exit popup and need no mission.
 */
#include "mission/hud/mission_buttons.h"

#include "engine/frame.h"
#include "foundation/global.h"
#include "mission/game_controller.h"

namespace game {

void PauseButton::Act(GameController& mission) { mission.PauseButton(); }

void ResumeButton::Act(GameController& mission) { mission.ResumeButton(); }

void ExitButton::Act(GameController& mission) { mission.ExitButton(); }

void ReviveOk::Act(GameController& mission) {
  // Counted before the mission is told, so that the total already includes this revive when
  // ReviveOk runs.
  Global::SetRevivePurchased(Global::RevivePurchased() + 1);
  mission.ReviveOk();
}

void ReviveCancel::Act(GameController& mission) { mission.ReviveCancel(); }

void SkipIntroButton::Act(GameController& mission) { mission.SkipIntroOutro(); }

void MercenaryHealButton::Act(GameController& mission) { mission.HealMercenary(); }

float ExitFromGameButton::Clicked() {
  engine::RequestQuit();
  return 0;
}

float CloseExitFromGamePopup::Clicked() {
  ExitPopup->SetActive(false);
  return 0;
}

}  // namespace game
