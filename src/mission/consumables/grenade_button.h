#pragma once

#include "engine/scene/scene.h"
#include "mission/consumables/consumable_button.h"

namespace game {

/// Throws a grenade, which kills every zombie on the field.
class GrenadeButton : public ConsumableButton {
 public:
  engine::Ref<engine::GameObject> GranadeIco;
  engine::Template GrenadeFXTemplate;
  engine::Ref<engine::GameObject> GrenadePlaceHolder;
  engine::Ref<engine::AudioSource> Audio;
  using Needs = engine::Needs<&ConsumableButton::gameController, &ConsumableButton::Amount,
                              &ConsumableButton::buyItemHUDController,
                              &GrenadeButton::GrenadePlaceHolder, &GrenadeButton::Audio>;

  void Update() override;
  /// A finger came down on it.
  void Clicked1();
  void UpdateGrenadeAmount() { ShowStock(); }

 private:
  int Stock() const override;
  engine::Ref<engine::GameObject> Icon() const override { return GranadeIco; }
  void EndTutorialFreeze();
  void NextTutorialPage();
  void Throw();

  /// Below 0 once the next throw may be made.
  float time_ = 0;
  bool sensitivetut_ = false;
};

}  // namespace game
