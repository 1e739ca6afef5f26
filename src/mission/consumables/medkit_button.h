#pragma once

#include "mission/consumables/consumable_button.h"

namespace game {

/// Spends a medkit on the player or on the mercenary.
class MedkitButton : public ConsumableButton {
 public:
  /// The tutorial keeps it locked until the player is badly hurt.
  static inline bool locked = false;

  engine::Ref<engine::GameObject> MedkitIco;
  engine::Ref<engine::AudioSource> Auido;
  using Needs = engine::Needs<&ConsumableButton::gameController, &ConsumableButton::Amount,
                              &ConsumableButton::buyItemHUDController, &MedkitButton::Auido>;

  void OnCreate() override;
  /// A finger came down on it.
  void Clicked1();
  void HealMerc();
  void MedkitUpdateAmount() { ShowStock(); }

 private:
  int Stock() const override;
  engine::Ref<engine::GameObject> Icon() const override { return MedkitIco; }
};

}  // namespace game
