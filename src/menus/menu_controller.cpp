#include "menus/menu_controller.h"

#include "mission/game_controller.h"
#include "mission/tutorial/tutorial_controller.h"

namespace game {

void MenuController::SetTutorialPage(int page) {
  if (page != tutorialPage_) TutorialController::EventStep(page);
  tutorialPage_ = page;
}

void MenuController::AdvanceTutorial(int from) {
  if (IsTutorial && tutorialPage_ == from) SetTutorialPage(from + 1);
}

void MenuController::Start() { GameController::isInGame = false; }

}  // namespace game
