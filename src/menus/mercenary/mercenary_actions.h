/*
 * Turns taps on the mercenary pane into calls on MercenaryController. A portrait sets the focus,
 * and the other buttons then act on whichever mercenary is in focus, so they carry no id of their
 * own.
 */
#pragma once

#include "menus/mercenary/mercenary_controller.h"
#include "mission/input/clickable.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// A portrait, which brings its mercenary into focus.
class MercenaryPhoto : public engine::Component, public IClickable {
 public:
  engine::Ref<MercenaryController> mercenaryController;
  using Needs = engine::Needs<&MercenaryPhoto::mercenaryController>;
  // Also the index of this portrait's record and figure in the controller's arrays, so no two
  // portraits may share a value.
  MercenaryEnum mercenaryEnum = MercenaryEnum::MERCENARY1;
  // The controller tints this by focus, and shows Lock until the mercenary is bought.
  engine::Ref<engine::SpriteRenderer> MercenaryPlaceHolder;
  engine::Ref<engine::GameObject> Lock;

  float Clicked() override {
    mercenaryController->SetFocus(mercenaryEnum);
    return 0;
  }
};

/// A button that passes its tap on to one method of the pane.
template <void (MercenaryController::*Method)()>
class MercenaryAction : public engine::Component, public IClickable {
 public:
  engine::Ref<MercenaryController> mercenaryController;
  using Needs = engine::Needs<&MercenaryAction::mercenaryController>;

  float Clicked() override {
    (*mercenaryController.*Method)();
    return 0;
  }
};

// The method is fixed at compile time, so a new action needs only a public controller method
// without parameters and one line here.
class MercenaryUnlockButton : public MercenaryAction<&MercenaryController::UnlockMercenary> {};
class MercenaryGoldUnlock : public MercenaryAction<&MercenaryController::GoldUnlockMercenary> {};
class MercenaryUpgradeButton : public MercenaryAction<&MercenaryController::UpgradeMercenary> {};
class MercenaryHireButton : public MercenaryAction<&MercenaryController::HireMercenary> {};
class MercenaryFreeButton : public MercenaryAction<&MercenaryController::FreeMercenary> {};

}  // namespace game
