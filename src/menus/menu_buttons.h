#pragma once

#include <vector>

#include "engine/scene/game_object.h"
#include "menus/badged_button.h"
#include "mission/input/clickable.h"

namespace game {

class MenuController;

class OptionsButton : public engine::Component, public IClickable {
 public:
  engine::Ref<MenuController> menuController;
  using Needs = engine::Needs<&OptionsButton::menuController>;

  float Clicked() override;
};

/// The back key's twin on the top bar.
class BackButton : public engine::Component, public IClickable {
 public:
  engine::Ref<MenuController> menuController;
  using Needs = engine::Needs<&BackButton::menuController>;

  float Clicked() override;
};

/// Opens the weapons pane. Its badge says that a level has brought a new gun.
class ShowWeaponPaneButton : public BadgedButton<ShowWeaponPaneButton> {
 public:
  static constexpr const char* kBadgeKey = "WeaponShowNewIco";

  float Clicked() override;
};

/// Hides some objects and then shows others.
class SimpleButton : public engine::Component, public IClickable {
 public:
  std::vector<engine::Ref<engine::GameObject>> Hide;
  std::vector<engine::Ref<engine::GameObject>> Show;

  float Clicked() override;
};

}  // namespace game
