#pragma once

#include <array>

#include "engine/scene/game_object.h"
#include "mission/input/clickable.h"

namespace game {

enum class WeaponsPaneEnum { Weapons, Bombs, Armors };

/// The tabs of the weapons pane.
class WeaponsController : public engine::Component {
 public:
  struct Page {
    engine::Ref<engine::GameObject> BookL, BookR;
    /// Its tab, while another page is up and while this one is.
    engine::Ref<engine::GameObject> ButtonDark, ButtonLight;
  };

  /// By WeaponsPaneEnum.
  std::array<Page, 3> pages;
  WeaponsPaneEnum PaneEnum = WeaponsPaneEnum::Weapons;

  void OnCreate() override { UpdateEnum(); }
  void SwitchEnum(WeaponsPaneEnum paneenum);
  void UpdateEnum();
  void OffAll();
};

template <WeaponsPaneEnum kPage>
class WeaponsTab : public engine::Component, public IClickable {
 public:
  engine::Ref<WeaponsController> controller;
  using Needs = engine::Needs<&WeaponsTab::controller>;

  float Clicked() override {
    controller->SwitchEnum(kPage);
    return 0;
  }
};

class WeaponsButton : public WeaponsTab<WeaponsPaneEnum::Weapons> {};
class BombsButton : public WeaponsTab<WeaponsPaneEnum::Bombs> {};
class ArmorsButton : public WeaponsTab<WeaponsPaneEnum::Armors> {};

}  // namespace game
