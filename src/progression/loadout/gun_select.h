#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/scene.h"
#include "mission/input/clickable.h"

namespace engine {
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

class GunChoosenStamp;
class MissionArmory;

/// The loadout's gun picker. It never offers the gun that the other slot holds.
class GunSelect : public engine::Component {
 public:
  engine::Ref<MissionArmory> missionArmory;
  using Needs = engine::Needs<&GunSelect::missionArmory>;
  engine::Template GunTemplate;
  /// The guns' pictures, from gun 1 on.
  std::vector<engine::Sprite> gunsInfo;

  void OnCreate() override { Init(); }
  /// For each time that it opens.
  void UpdateGunSelect();
  void GunChoosen(int ID);
  void Close();

 private:
  void Init();

  std::vector<engine::Ref<GunChoosenStamp>> Guns_;
  /// The other slot's gun.
  int gunX_ = 0;
};

/// One gun in the picker.
class GunChoosenStamp : public engine::Component, public IClickable {
 public:
  engine::Ref<GunSelect> gunselect;
  int GunNum = 0;
  engine::Ref<engine::Text> GunName;
  engine::Ref<engine::SpriteRenderer> GunTexture;
  using Needs = engine::Needs<&GunChoosenStamp::GunTexture>;
  engine::Ref<engine::GameObject> LockIco, UnlockIco;

  /// Reads whether the gun is bought.
  void Init();
  float Clicked() override;

 private:
  bool Lock_ = true;
};

}  // namespace game
