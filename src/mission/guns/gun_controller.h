#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/scene.h"
#include "foundation/enums.h"

namespace engine {
class Animator;
class AudioSource;
class Camera;
class ParticleSystem;
struct RaycastHit;
}  // namespace engine

namespace game {

class Barrel;
class BossController;
class Crate;
class EnemyController;
class GameController;
class Monster;
class PlayerController;
class ThrowObject;

enum class GunEnum { ReadyToShot, Reloading };

/// One of the player's guns in a mission: its rate of fire, what a shot does, its clip and its
/// heat. An effect or a sound that its template leaves empty is simply left out.
class GunController : public engine::Component {
 public:
  int ID = 1;
  engine::Sprite Image;
  engine::Ref<engine::Animator> Animator;
  /// How long the "Reload" state runs at its natural speed.
  float ReloadAnimationTime = 1;
  engine::Ref<engine::ParticleSystem> Fire;
  engine::Ref<engine::GameObject> Muzzle;
  engine::Template ShotParticleOnGround;
  std::function<void(engine::Vec3 from, engine::Vec3 to)> Tracer;
  /// In percent.
  int StuntChance = 20;

  /// A launcher's projectile, which carries a GunExplode. It leaves from `PositionOut`, and flies
  /// to `FakeTarget` when the shot meets nothing.
  engine::Template Bullet;
  int BulletSpeed = 10;
  engine::Ref<engine::GameObject> PositionOut;
  using Needs = engine::Needs<&GunController::PositionOut>;
  engine::Ref<engine::GameObject> FakeTarget;
  /// What the last shot struck, found on the root of its collider; empty where it was not that.
  engine::Ref<EnemyController> enemy;
  engine::Ref<BossController> boss;
  engine::Ref<Crate> crate;
  engine::Ref<Barrel> barrel;
  engine::Ref<ThrowObject> temp;

  engine::Ref<engine::AudioSource> ShotSound1;
  engine::Ref<engine::AudioSource> ShotSound2;
  engine::Ref<engine::AudioSource> ReverbSound;
  float ReverbSoundDelay = 0;
  engine::Ref<engine::AudioSource> ReloadSound;
  engine::Ref<engine::AudioSource> GunEmpty;

  GunsSkill skill = GunsSkill::NORMAL;
  /// Where the gun sits in the hands, as it was set up.
  engine::Vec3 originalposition{0};
  /// The next shot's damage, and what it would be from a cold gun.
  float DMG = 1;
  float DMGoriginal = 1;
  /// Rounds a minute.
  int RMP = 100;
  /// The width of the square in which a shot lands, in pixels.
  float ACC = 10;
  /// The chance of killing outright, in percent.
  int Fatal = 1;
  float ReloadTime = 2;
  /// A clip's size and its price in silver.
  int CS = 140;
  int CsCost = 0;
  /// The rounds in the clip and in reserve.
  int Ammo = 0;
  int AmmoTotal = 0;
  /// The most heat it can hold, and what it holds now.
  int OVERHEAT = 1;
  int OVERHEATED = 0;
  GunEnum gunenum = GunEnum::ReadyToShot;

  /// Loads its values, its rounds and its heat, so that they hold even if it is never drawn.
  void GiveTo(engine::Ref<PlayerController> player);
  void Start() override;
  void Update() override;

  /// Shows its picture and its crosshair as it is taken in hand.
  void Active();
  void Deactive() { HideMuzzle(); }
  /// Called in every frame in which the trigger is held.
  void Shooting();
  void ForceReload();
  bool CanAffordClip() const;
  /// Buys one clip for the reserve, if the silver is there.
  void BuyAmmo();
  /// Takes over the stored heat.
  void UpdateOverHeat();
  /// From 0 to 1.
  float Heat() const { return float(OVERHEATED) / float(OVERHEAT); }

 private:
  int BattleLevel() const;
  void UpdateStats();
  void UpdadeAudioVolume();
  void AddHeat();

  void Shot();
  void PlayShotEffects();
  void HideMuzzle();
  engine::Vec2 AimPoint() const;
  /// With the mercenary's bonus.
  float Damage() const;
  void Strike(const engine::RaycastHit& hit);
  void StrikeZombie(EnemyController& zombie, const engine::RaycastHit& hit);
  void StrikeBoss(BossController& boss, const engine::RaycastHit& hit);
  void HeadShotReward();
  void HurtHead(Monster& monster, engine::Vec3 point, float factor);
  bool IsLauncher() const { return skill == GunsSkill::MASSDESTRUCTION; }
  float FlightTime(engine::Vec3 target) const;
  void SpawnBullet(engine::Vec3 target);

  bool HasRoundsToLoad() const;
  void StartReload();
  engine::Routine Reload();
  void PlayReloadEffects();
  /// Empties the clip into the reserve, and returns how many rounds the next clip will hold.
  int Unload();
  void Load(int rounds);

  engine::Ref<GameController> gamecontroller_;
  engine::Ref<PlayerController> playercontroller_;
  engine::Ref<engine::Camera> camera_;
  float timebetweenshots_ = 0;
  float waittime_ = 0;
  /// Shots take turns between two sounds and two animations.
  bool ShotAnim_ = true;
};

}  // namespace game
