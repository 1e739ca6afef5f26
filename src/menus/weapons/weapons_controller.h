#pragma once

#include "engine/scene/game_object.h"
#include "mission/input/clickable.h"

namespace game {

enum class WeaponsPaneEnum { Weapons, Bombs, Armors };

/// The tabs of the weapons pane.
class WeaponsController : public engine::Component {
 public:
  using Object = engine::Ref<engine::GameObject>;

  /// The two halves of each page.
  Object BookRGun, BookLGun, BookRBombs, BookLBombs, BookRArmor, BookLArmor;
  /// Each page's tab, while another page is up and while this one is.
  Object WeaponsButtonDark, WeaponsButtonLight, BombsButtonDark, BombsButtonLight, ArmorsButtonDark,
      ArmorsButtonLight;
  WeaponsPaneEnum PaneEnum = WeaponsPaneEnum::Weapons;

  /// One page's fields.
  struct Page {
    Object &BookL, &BookR, &ButtonDark, &ButtonLight;
  };
  Page PageOf(WeaponsPaneEnum page);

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
