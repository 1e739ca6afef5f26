#pragma once

#include <vector>

#include "engine/scene/game_object.h"
#include "mission/input/clickable.h"

namespace game {

class MenuController;

class OptionsButton : public engine::Component, public IClickable {
 public:
  engine::Ref<MenuController> menuController;

  float Clicked() override;
};

/// The back key's twin on the top bar.
class BackButton : public engine::Component, public IClickable {
 public:
  engine::Ref<MenuController> menuController;

  float Clicked() override;
};

class ShowWeaponPaneButton : public engine::Component, public IClickable {
 public:
  engine::Ref<MenuController> menuController;
  engine::Ref<engine::GameObject> NewIco;

  /// A level has brought a new gun.
  static bool ShowNewIco();
  static void SetShowNewIco(bool show);

  void OnCreate() override { NewIco->SetActive(ShowNewIco()); }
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
