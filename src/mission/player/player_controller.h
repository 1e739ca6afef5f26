#pragma once

#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "mission/input/clickable.h"

namespace engine {
class AudioSource;
class Camera;
}  // namespace engine

namespace game {

class BuyAmmo;
class EnemyController;
class GameController;
class GrenadeButton;
class GunController;
class MedkitButton;
class Reload;

enum class PlayerEnum { NotReadyToShot, ReadyToShot, Dying };
enum class WeaponEnum { Primary, Secondary };

/// The player in a mission: health and armour, the boosts in effect, the two guns, and the fingers
/// on the HUD's fighting controls.
class PlayerController : public engine::Component {
 public:
  engine::Ref<GameController> gamecontroller;
  engine::Ref<engine::Camera> PlayerCamera;
  engine::Ref<engine::Camera> cameragui;
  /// By gun id - 1.
  std::vector<engine::Template> Guns;
  engine::Ref<engine::GameObject> HandR;
  engine::Template BoostTemplate;
  /// Holds the boosts' icons.
  engine::Ref<engine::GameObject> buffsController;
  /// The middle of the fire zone.
  engine::Ref<engine::GameObject> ShootSpritePosition;
  engine::Ref<GrenadeButton> GrenadeGO;
  engine::Ref<MedkitButton> MedkitGO;
  engine::Ref<Reload> ReloadGO;
  engine::Ref<BuyAmmo> BuyAmmoGO;
  using Needs = engine::Needs<&PlayerController::gamecontroller, &PlayerController::PlayerCamera,
                              &PlayerController::HandR, &PlayerController::GrenadeGO,
                              &PlayerController::MedkitGO, &PlayerController::ReloadGO,
                              &PlayerController::BuyAmmoGO>;
  std::vector<engine::Ref<engine::AudioSource>> HurtSounds;

  /// Either may be empty.
  engine::Ref<GunController> PrimaryGun;
  engine::Ref<GunController> SecondaryGun;
  WeaponEnum weaponenum = WeaponEnum::Primary;
  bool canSwipeGun = true;
  PlayerEnum playerenum = PlayerEnum::ReadyToShot;
  float HP = 100;
  float ARMOR = 0;
  float HPMAX = 100;
  float ARMORMAX = 100;
  /// How far the plain crosshair is spread; 1 at rest. Shots do not scatter with it.
  float Aim = 1;
  /// The zombie that the health probe last found under the crosshair.
  engine::Ref<EnemyController> enemy;

  /// The offset in pixels of the finger being examined from each control's point on the screen.
  float posforgrenadex = 0, posforgrenadey = 0, posformedkitx = 0, posformedkity = 0;
  float posforreloadx = 0, posforreloady = 0, posforShotx = 0, posforShoty = 0;
  float posforBuyAmmox = 0, posforBuyAmmoy = 0;

  bool INFINITE_BULLETS = false;
  bool NO_RELOAD = false;
  bool ARMOR_PIERCING_BULLET = false;
  bool POWER_UP = false;
  bool FIRE_RATE_UP = false;
  bool DOUBLE_CASH = false;
  bool DOUBLE_EXPERIENCE = false;
  bool DOUBLE_FATAL = false;

  void Start() override;
  void Update() override;

  /// Armour takes the whole blow while any is left.
  void Hit(float dmg);
  void Revive();
  /// These two take one from the stock, and do nothing when it is empty.
  void MedKit();
  void Grenade();
  void FreeGrenade();

  /// Empty when unarmed.
  engine::Ref<GunController> GunInHand() const;
  void GunSwipe();

  void UpdateHP();
  void UpdateArmor();
  void UpdateGuns();

 private:
  void SetBoosts();
  void SetArmor();
  void SetGuns();
  engine::Ref<GunController> MakeGun(int id);
  /// Shows the health of the zombie under the crosshair, over and over.
  void StartEnemyUpdateUp();

  void ReadTouches();
  void MeasureFrom(const engine::input::Touch& touch);
  void PressButtons(const engine::input::Touch& touch);
  void HoldTrigger(const engine::input::Touch& touch);

  bool shooting_ = false;
  /// What the HUD shows, which is written out again only when it changes.
  float shownArmor_ = NAN;
  std::array<int, 2> shownAmmo_{-1, -1};
  /// The finger that was last in the fire zone. It fires until it is lifted, wherever it slides.
  std::optional<int> triggerFinger_;
};

/// The fire button. Firing goes by the player's fire zone, so it only keeps taps off what is
/// behind.
class Shooting : public engine::Component, public IClickable {
 public:
  float Clicked() override { return 0; }
};

}  // namespace game
