#pragma once

#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/game_object.h"
#include "mission/input/clickable.h"

namespace engine {
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

/// A gun chooser that shows two guns to a page. It keeps to itself: its guns and its choice have
/// nothing to do with those that the player owns.
class GunsMenuController : public engine::Component {
 public:
  struct Weapon {
    std::string Name;
    engine::Sprite OneGunTexture;

    const std::string& GetGunName() const { return Name; }
    const engine::Sprite& GetGunTexture() const { return OneGunTexture; }
  };

  /// An odd one at the end is never shown.
  std::vector<Weapon> weapons;
  /// The page's left and right gun.
  engine::Ref<engine::SpriteRenderer> PlaceHolder1, PlaceHolder2;
  engine::Ref<engine::Text> PlaceHolderName1, PlaceHolderName2;
  /// Both show the chosen gun.
  engine::Ref<engine::SpriteRenderer> TwoGunsPlaceHolder1, TwoGunsPlaceHolder2;
  engine::Ref<engine::Text> Page;

  /// The page and the chosen gun, from 0.
  int Index = 0;
  int ChoosenWeapon = 0;

  void Start() override { UpdateGuns(); }

  void UpdateGuns();
  void NextPage() { TurnTo(Index + 1); }
  void BackPage() { TurnTo(Index - 1); }
  /// 0 for the page's left gun and 1 for its right.
  void SwitchWeapon(int i);

 private:
  int PageCount() const;
  void TurnTo(int page);
};

class ButtonsNextWeapons : public engine::Component, public IClickable {
 public:
  engine::Ref<GunsMenuController> controller;
  using Needs = engine::Needs<&ButtonsNextWeapons::controller>;

  float Clicked() override;
};

class ButtonsBackWeapons : public engine::Component, public IClickable {
 public:
  engine::Ref<GunsMenuController> controller;
  using Needs = engine::Needs<&ButtonsBackWeapons::controller>;

  float Clicked() override;
};

class ButtonSwitchWeapon : public engine::Component, public IClickable {
 public:
  engine::Ref<GunsMenuController> controller;
  using Needs = engine::Needs<&ButtonSwitchWeapon::controller>;
  int Index = 0;

  float Clicked() override;
};

/// Shows the chooser in place of another screen.
class ButtonChooseWeapons : public engine::Component, public IClickable {
 public:
  engine::Ref<engine::GameObject> Hide, ShowWepon;
  /// For how long taps are then ignored.
  float Time = 1;

  float Clicked() override;
};

}  // namespace game
