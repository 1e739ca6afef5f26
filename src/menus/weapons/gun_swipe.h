#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "menus/kinetic_list.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

class GunItem;
class WeaponController;

/// The list of guns on the weapons pane.
class GunSwipe : public KineticList {
 public:
  static constexpr ListShape kShape{
      .top = {0, 180, -1}, .spacing = 160, .shown = 1, .snapStep = 0.05f};
  /// The scale of a row's picture, and of the one in focus.
  static constexpr float kPictureScale = 0.7f;
  static constexpr float kFocusScale = 0.8f;

  engine::Ref<WeaponController> weaponController;
  using Needs = engine::Needs<&GunSwipe::weaponController>;
  engine::Template GunItemTemplate;
  /// The guns' pictures, from gun 1 on.
  std::vector<engine::Sprite> WeaponsTexture;

  GunSwipe() : KineticList(kShape) {}

  void OnCreate() override { Init(); }
  void Focus(int id);
  /// Also glides to it.
  void SetFocus(int ID);
  /// Refreshes the locks.
  void UpdateData();

 private:
  void Init();
  void Mark(int gun, bool focused);

  std::vector<engine::Ref<GunItem>> gunItems_;
  int GunFocus_ = 1;
};

class GunItem : public FocusRow {
 public:
  engine::Ref<GunSwipe> gunSwipe;
  int ID = 0;
  engine::Ref<engine::Text> name;
  engine::Ref<engine::SpriteRenderer> PlaceHolder;
  engine::Ref<engine::GameObject> Lock, Premium;
  /// Shown while the gun is in focus.
  engine::Ref<engine::GameObject> Frame;
  engine::Ref<engine::AudioSource> ClickSound;
  using Needs = engine::Needs<&GunItem::ClickSound>;

 private:
  void Tapped() override;
};

}  // namespace game
