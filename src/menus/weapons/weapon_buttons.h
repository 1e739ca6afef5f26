#pragma once

#include "engine/scene/game_object.h"
#include "mission/input/clickable.h"

namespace engine {
class AudioSource;
}

namespace game {

class WeaponController;

/// A button that acts on the gun in focus. None of them locks taps.
class WeaponButton : public engine::Component, public IClickable {
 public:
  engine::Ref<WeaponController> weaponController;

  float Clicked() final {
    Act(*weaponController);
    return 0;
  }

 private:
  virtual void Act(WeaponController& weapons) = 0;
};

class WeaponUnlockButton : public WeaponButton {
  void Act(WeaponController& weapons) override;
};

class WeaponGoldUnlockButton : public WeaponButton {
  void Act(WeaponController& weapons) override;
};

class WeaponUpgradeButton : public WeaponButton {
  void Act(WeaponController& weapons) override;
};

class WeaponAmmoButton : public WeaponButton {
 public:
  engine::Ref<engine::AudioSource> BuyAmmo;

 private:
  void Act(WeaponController& weapons) override;
};

class WeaponEquipButton : public WeaponButton {
  void Act(WeaponController& weapons) override;
};

class WeaponUnequipButton : public WeaponButton {
  void Act(WeaponController& weapons) override;
};

/// Pulses while the gun is hot enough to be worth cooling.
class CoolDownWeaponButton : public WeaponButton {
 public:
  void UpdateCoolDown();
  void StartPulse();
  void StopPulse() { pulse_ = false; }

 private:
  void Act(WeaponController& weapons) override;
  void PulseIn();
  void PulseOut();

  bool pulse_ = false;
};

}  // namespace game
