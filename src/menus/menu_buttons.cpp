/*
 * Turns taps on the menu's controls into calls on the menu controller, or into switching objects
 * on and off; each returns a time in seconds, or 0.
 */
#include "menus/menu_buttons.h"

#include "menus/menu_controller.h"
#include "menus/pane.h"

namespace game {
namespace {

constexpr int kPickMissionPage = 11;

}  // namespace

float OptionsButton::Clicked() {
  menuController->ShowOptionsPane();
  return BookSlide::kSeconds;
}

float BackButton::Clicked() {
  if (MenuController::IsTutorial) {
    MenuController::SetTutorialPage(kPickMissionPage);
    // In the tutorial the current pane is hidden before the step back.
    menuController->HideCurrent();
  }
  menuController->GoBack();
  return 0;
}

float ShowWeaponPaneButton::Clicked() {
  SetShowNewIco(false);
  menuController->ShowWeaponPane();
  return BookSlide::kSeconds;
}

float SimpleButton::Clicked() {
  for (const auto& object : Hide) object->SetActive(false);
  // Runs second, so an object in both lists ends up active.
  for (const auto& object : Show) object->SetActive(true);
  return 0;
}

}  // namespace game
