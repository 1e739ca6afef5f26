#pragma once

#include "engine/scene/game_object.h"
#include "foundation/stored_value.h"
#include "mission/input/clickable.h"

namespace game {

class MenuController;

/// A button that opens a pane, and wears a badge while something is waiting there. `Opener` is the
/// deriving class, whose kBadgeKey names the preference that holds the badge.
template <class Opener>
class BadgedButton : public engine::Component, public IClickable {
 public:
  /// Fired after every write of the badge.
  static inline engine::Event<> ShowNewIcoAction;

  engine::Ref<MenuController> menuController;
  engine::Ref<engine::GameObject> NewIco;
  using Needs = engine::Needs<&BadgedButton::NewIco>;

  static bool ShowNewIco() { return Stored().IsSet(); }
  static void SetShowNewIco(bool show) {
    Stored().Set(show);
    ShowNewIcoAction.Fire();
  }

  void OnEnable() override {
    ShowNewIcoAction.Subscribe(this, &BadgedButton::ShowBadge);
    ShowBadge();
  }
  void OnDisable() override { ShowNewIcoAction.Unsubscribe(this); }

 private:
  static StoredValue Stored() { return StoredValue::Local(Opener::kBadgeKey); }
  void ShowBadge() { NewIco->SetActive(ShowNewIco()); }
};

}  // namespace game
