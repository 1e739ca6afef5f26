// One shot: how it looks and sounds, where it goes, and what it does there.

#include "enemies/boss/boss_controller.h"
#include "enemies/mercenary/mercenary_ai_controller.h"
#include "enemies/props/barrel.h"
#include "enemies/props/crate.h"
#include "enemies/props/throw_object.h"
#include "enemies/zombies/enemy_controller.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "foundation/global.h"
#include "mission/aim/auto_aim_view_finder.h"
#include "mission/camera/camera_controller.h"
#include "mission/game_controller.h"
#include "mission/guns/gun_controller.h"
#include "mission/guns/gun_explode.h"
#include "mission/shooting_down.h"

namespace game {
namespace {

using engine::Dice;

constexpr float kFlashTime = 0.1f;
constexpr float kTracerReach = 60;
// Spreads the pitch from 0.95 to 1.05, so that repeated shots do not all sound alike.
constexpr float kPitchVariety = 0.05f;
constexpr float kZombieHeadFactor = 1.5f;
constexpr float kBossHeadFactor = 1.25f;
constexpr int kHeadShotSilver = 5;
/// A projectile goes off after this many times its flight.
constexpr float kFuseFactor = 2;

/// Even a chance of 0 comes up once in a hundred.
bool Roll(int percent) { return Dice().Range(0, 100) <= percent; }

// The tag is read from the struck part itself, while Strike looks for the monster on that part's
// root.
bool IsHead(const engine::RaycastHit& hit) { return hit.object->tag == "Head"; }
bool IsBody(const engine::RaycastHit& hit) { return hit.object->tag == "Body"; }

}  // namespace

// Casts one ray from the camera and lets that single hit decide the damage, the tracer's end and
// the projectile's target, so that the three agree. A shot asked for during a pause has no effect
// and is not counted.
void GunController::Shot() {
  if (GameController::isPause) return;
  PlayShotEffects();
  ++gamecontroller_->Shots;

  const engine::Ray ray = camera_->ScreenRay(AimPoint());
  const auto hit = engine::Raycast(ray);
  if (hit) Strike(*hit);
  // With nothing hit, the tracer ends 60 units along the camera's ray, though it starts from the
  // gun.
  if (Tracer) Tracer(PositionOut->Position(), hit ? hit->point : ray.At(kTracerReach));
  if (IsLauncher() && (hit || FakeTarget)) SpawnBullet(hit ? hit->point : FakeTarget->Position());
}

void GunController::PlayShotEffects() {
  gamecontroller_->cameraController->Shot(ID, timebetweenshots_);
  if (const auto sound = ShotAnim_ ? ShotSound1 : ShotSound2) {
    sound->pitch = Dice().Range(1 - kPitchVariety, 1 + kPitchVariety);
    sound->Play();
  }
  if (Animator) {
    Animator->speed = 1;
    Animator->Play(ShotAnim_ ? "Shot" : "Shot1");
  }
  // Flipped after both choices above, so that ShotSound1 stays paired with "Shot" and ShotSound2
  // with "Shot1".
  ShotAnim_ = !ShotAnim_;

  if (ReverbSound) {
    ReverbSound->Stop();
    ReverbSound->PlayDelayed(ReverbSoundDelay);
  }
  if (Muzzle) Muzzle->SetActive(true);
  Reinvoke(&GunController::HideMuzzle, kFlashTime);
}

void GunController::HideMuzzle() {
  if (Muzzle) Muzzle->SetActive(false);
}

// Takes the middle of the screen, or the auto-aim finder's point while that is active, and
// scatters it. With ACC at 10, each axis moves by up to 5 pixels either way.
engine::Vec2 GunController::AimPoint() const {
  engine::Vec2 point(engine::screen::Width() / 2, engine::screen::Height() / 2);
  const auto autoAim = gamecontroller_->autoAimViewFinder;
  if (skill == GunsSkill::AUTOAIM && autoAim->Owner()->IsActive())
    point = autoAim->ViewFinderOnPerspCam;
  const float acc = ACC;
  point.x += Dice().Range(-acc / 2, acc / 2);
  point.y += Dice().Range(-acc / 2, acc / 2);
  return point;
}

float GunController::Damage() const {
  // Asked at each shot, because the guns are handed out before the mercenary takes his post.
  const auto mercenary = gamecontroller_->MercenaryHired;
  const int bonus = mercenary ? mercenary->SkillPowerOf(MercenaryEnumSkill::DAMAGE_BONUS) : 0;
  // The bonus is a percentage: 20 damage with a bonus of 15 gives 23.
  return DMG + DMG * float(bonus) / 100;
}

// Refreshes all five references at every strike, so that one left from the last shot is not hit
// again, and acts on the first that is set. Striking anything else returns early and does not
// count as a hit.
void GunController::Strike(const engine::RaycastHit& hit) {
  const auto root = hit.object->Root();
  enemy = root->Get<EnemyController>();
  boss = root->Get<BossController>();
  crate = root->Get<Crate>();
  barrel = root->Get<Barrel>();
  temp = root->Get<ThrowObject>();
  if (enemy) {
    StrikeZombie(*enemy, hit);
  } else if (boss) {
    StrikeBoss(*boss, hit);
  } else if (crate) {
    crate->Shot(1);
  } else if (barrel) {
    barrel->Shot(1);
  } else if (temp) {
    temp->Shot(1);
  } else {
    if (ShotParticleOnGround && !IsLauncher()) engine::Instantiate(ShotParticleOnGround, hit.point);
    return;
  }
  ++gamecontroller_->Hits;
}

// Head and body damage depend on the tag, but the rolls for a kill and a stun follow any strike on
// the zombie, whatever part was struck.
void GunController::StrikeZombie(EnemyController& zombie, const engine::RaycastHit& hit) {
  if (IsHead(hit)) {
    HeadShotReward();
    HurtHead(zombie, hit.point, kZombieHeadFactor);
  }
  // A launcher leaves the body to its blast.
  if (IsBody(hit) && !IsLauncher()) zombie.Hit(hit.point, Damage());

  if (Roll(Fatal)) {
    ++gamecontroller_->CriticalHits;
    zombie.Fatal(hit.point);
  }
  if (skill == GunsSkill::NORMAL && Roll(StuntChance) && zombie.ID != EnemyController::kHeavyId)
    zombie.StartStun();
}

void GunController::StrikeBoss(BossController& boss, const engine::RaycastHit& hit) {
  // Unlike a zombie's, a boss's body takes a launcher's direct hit too.
  if (IsBody(hit)) boss.Hit(hit.point, Damage());
  if (!IsHead(hit)) return;
  if (!IsLauncher()) {
    // An immune boss still receives the headshot, but it earns no reward.
    if (!boss.Immune) HeadShotReward();
    return HurtHead(boss, hit.point, kBossHeadFactor);
  }
  // A shell counts by the phase he is in when it lands, not when it was fired.
  const auto landing = WhileAlive([this, boss = engine::Ref(&boss)] {
    if (!boss->Immune && !boss->IsDying()) HeadShotReward();
  });
  // The delay matches the fuse in SpawnBullet: 20 units at speed 10 make a flight of 2 s and a
  // delay of 4 s.
  boss.HeadShot(hit.point, Damage() * kBossHeadFactor, FlightTime(hit.point) * kFuseFactor,
                landing);
}

void GunController::HeadShotReward() {
  Global::CreditBalance(CurrencyEnum::NormalCoins, kHeadShotSilver);
  ++gamecontroller_->Headshots;
}

void GunController::HurtHead(Monster& monster, engine::Vec3 point, float factor) {
  if (IsLauncher()) {
    monster.HeadShot(point, Damage() * factor, FlightTime(point) * kFuseFactor);
  } else {
    monster.HeadShot(point, Damage() * factor);
  }
}

float GunController::FlightTime(engine::Vec3 target) const {
  return glm::distance(target, PositionOut->Position()) / float(BulletSpeed);
}

void GunController::SpawnBullet(engine::Vec3 target) {
  if (!Bullet) return;
  const float flight = FlightTime(target);
  engine::Ref<GunExplode> charge;
  engine::Build([&] {
    charge = engine::Instantiate(Bullet, PositionOut->Position(), Owner()->Rotation())
                 ->Get<GunExplode>();
    charge->gameController = gamecontroller_;
    // Fixed at firing, so a later change to DMG does not reach a projectile in flight.
    charge->Dmg = Damage();
  });
  // Shares its flight time with the fuse, so the projectile arrives halfway through the fuse and
  // stays at the target for the rest.
  engine::tween::MoveTo(charge->Owner(), target, {.time = flight, .ease = engine::Ease::InSine});
  charge->Bang(flight * kFuseFactor);
}

}  // namespace game
