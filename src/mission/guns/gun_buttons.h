#pragma once

#include "engine/scene/scene.h"
#include "mission/input/clickable.h"

namespace engine {
class AudioSource;
}

namespace game {

class GameController;
class GUIController;
class GunController;

class Reload : public engine::Component, public IClickable {
 public:
  engine::Ref<GUIController> guiController;
  using Needs = engine::Needs<&Reload::guiController>;

  float Clicked() override;
};

/// Shown only to a player who carries two guns.
class ChangeGun : public engine::Component, public IClickable {
 public:
  engine::Ref<GUIController> guiController;
  using Needs = engine::Needs<&ChangeGun::guiController>;

  void Start() override;
  float Clicked() override;
};

/// Buys a clip for the gun in hand, and calls for attention while the reserve is under one clip.
class BuyAmmo : public engine::Component, public IClickable {
 public:
  engine::Ref<GUIController> guiController;
  /// A floating text for the price.
  engine::Template TemplateAmmoCost;
  engine::Ref<engine::GameObject> ButtonBuyAmmo;
  engine::Ref<engine::AudioSource> BuyAmmoAudio;
  using Needs =
      engine::Needs<&BuyAmmo::guiController, &BuyAmmo::ButtonBuyAmmo, &BuyAmmo::BuyAmmoAudio>;

  void Update() override;
  /// The purchase is made as the finger comes down, so its lifting adds nothing.
  float Clicked() override { return 0; }
  void BuyAmmoAction();

 private:
  /// The gun in hand, unless bullets are infinite.
  engine::Ref<GunController> GunToSupply() const;
  void PulseIn();
  void PulseOut();

  bool pulse_ = false;
};

/// Cools the gun in hand for silver.
class SkipOverheat : public engine::Component {
 public:
  engine::Ref<GameController> gameController;
  using Needs = engine::Needs<&SkipOverheat::gameController>;
  /// A floating text for the price.
  engine::Template OverHeatParticle;
  /// The offset in pixels of the finger being examined from the button's point on the screen.
  float posforOHAmmox = 0, posforOHAmmoy = 0;

  void Update() override;

 private:
  void CoolDown();
};

}  // namespace game
