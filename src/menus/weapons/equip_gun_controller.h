#pragma once

#include "engine/scene/game_object.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class PopupController;
class WeaponController;

/// The panel over the weapons pane that asks which slot the gun in focus goes into.
class EquipGunController : public engine::Component {
 public:
  engine::Ref<WeaponController> weaponController;
  engine::Ref<PopupController> popupController;
  using Needs =
      engine::Needs<&EquipGunController::weaponController, &EquipGunController::popupController>;
  /// The second slot, and what stands in its place until it is bought.
  engine::Ref<engine::GameObject> WeaponSecondary, SecondaryUnlock;
  engine::Ref<engine::SpriteRenderer> PrimaryGunPlaceHolder, SecondaryGunPlaceHolder;

  void OnCreate() override { Init(); }
  void Init() { UpdateView(); }
  void UpdateView();

  /// Each fills its slot, and closes the panel a moment later.
  void PrimaryGun();
  void SecondaryGun();
  void UnlockSecondary();
  void UnlockSecondaryAction();
  void X();

 private:
  void ShowGun(engine::SpriteRenderer& picture, int gun);
  void ShowAndClose();
};

}  // namespace game
