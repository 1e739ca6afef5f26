#pragma once

#include "foundation/global.h"
#include "menus/popups/popup_controller.h"
#include "mission/input/clickable.h"

namespace game {

/// A button that passes its tap on to one method of the popups.
template <void (PopupController::*Method)()>
class PopupButton : public engine::Component, public IClickable {
 public:
  engine::Ref<PopupController> popupController;

  float Clicked() override {
    (*popupController.*Method)();
    return 0;
  }
};

class Button1 : public PopupButton<&PopupController::Button1> {};
class Button2 : public PopupButton<&PopupController::Button2> {};
class SuggestionPopupButton : public PopupButton<&PopupController::CheckItSuggestionPopup> {};
class SuggestionPopupClose : public PopupButton<&PopupController::CloseSuggestionPopup> {};

/// Closes a popup without an answer.
class ClosePopup : public engine::Component, public IClickable {
 public:
  engine::Ref<engine::GameObject> Popup;
  using Needs = engine::Needs<&ClosePopup::Popup>;

  float Clicked() override {
    Global::BackAction = nullptr;
    Popup->SetActive(false);
    return 0;
  }
};

}  // namespace game
