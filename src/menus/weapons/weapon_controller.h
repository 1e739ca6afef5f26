#pragma once

#include <string>

#include "engine/assets/sprite.h"
#include "foundation/enums.h"
#include "menus/pane.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace game {

class CoolDownWeaponButton;
class EquipGunController;
class GunDesc;
class GunSwipe;
class MenuController;
class PopupController;
class UpperBarcontroller;
class WeaponStatisticsController;

/// The weapons pane, where the gun in focus is bought, upgraded, restocked, cooled and equipped.
class WeaponController : public engine::Component, public IPane {
 public:
  using Object = engine::Ref<engine::GameObject>;

  static constexpr BookSlide kLeftSlide{BookSlide::Side::Left, {-280, 0}, {-530, 0}};
  static constexpr BookSlide kRightSlide{BookSlide::Side::Right, {83, 70}, {890, 70}};

  static inline engine::Ref<WeaponController> instance;
  /// The gun in focus.
  static inline int IDFocus = 1;

  engine::Ref<MenuController> menuController;
  engine::Ref<PopupController> popupController;
  engine::Ref<UpperBarcontroller> upperBarcontroller;
  engine::Ref<GunSwipe> gunSwipe;
  engine::Ref<GunDesc> gunDesc;
  engine::Ref<WeaponStatisticsController> statisticsController;
  engine::Ref<EquipGunController> equipGunController;
  engine::Ref<CoolDownWeaponButton> coolDownWeaponButton;

  Object LeftBook, RightBook, Fade;
  Object UpgradeButton, EquipButton, UnequipButton, AmmoButton, UnlockButton, UnlockGoldButton;
  Object Equipped, Locked, IsPremium;
  engine::Ref<engine::Text> UnlockGoldCost, UnlockCost, UpgradeCost, AmmoCost, Ammo, Lv;
  engine::Ref<engine::AudioSource> ShowHideSound;
  using Needs =
      engine::Needs<&WeaponController::menuController, &WeaponController::popupController,
                    &WeaponController::upperBarcontroller, &WeaponController::gunSwipe,
                    &WeaponController::gunDesc, &WeaponController::statisticsController,
                    &WeaponController::equipGunController, &WeaponController::coolDownWeaponButton,
                    &WeaponController::ShowHideSound>;

  /// The gun in focus is at least half way to full heat.
  static bool IsWorthCooling();

  void OnCreate() override { instance = this; }
  float Show() override;
  float Hide() override;

  /// Opens the pane on a gun.
  void GoToWeapon(int ID);
  void UpdateDesc(int ID, const engine::Sprite& sprite);
  /// Redraws the pane and the top bar.
  void UpdateStats();

  // Each purchase asks first, and its action runs once the player has confirmed.
  void UnlockWeapon();
  void UnlockWeaponAction();
  void UnlockGoldWeapon();
  void UnlockGoldWeaponAction();
  void UpgradeWeapon();
  void UpgradeWeaponAction();
  void CoolDownWeapon();
  void CoolDownWeaponAction();
  /// Buys a clip without asking. Returns whether the player could pay for it.
  bool AmmoWeapon();

  /// Opens the slot panel.
  void EquipWeapon();
  void UnequipWeapon();

 private:
  void ShowButtons();
  void ShowFigures();
  void Offer(CurrencyEnum currency, int price, engine::Task action, std::string question);
  engine::Action GoToShop();

  /// The price of cooling as it was offered. The gun goes on cooling meanwhile.
  int money_ = 0;
};

}  // namespace game
