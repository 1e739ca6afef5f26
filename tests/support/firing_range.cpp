/*
 * Builds a battle around a chosen loadout, with a goal too high to reach by chance, and offers
 * still targets and controlled fire. Shots go through the same touch input as a player's, so the
 * gun's own timing applies.
 */
#include "tests/support/firing_range.h"

#include <stdexcept>

#include "enemies/waves/wave_manager.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "foundation/distributed_prefs.h"
#include "foundation/tables/boost_data.h"
#include "foundation/tables/gun_data.h"
#include "foundation/tables/mercenary_data.h"
#include "scenes/templates/zombies.h"

namespace support {
namespace {

using namespace game;

// Differs from the finger 0 of Tap, so a tap does not lift the trigger.
constexpr int kTriggerFinger = 7;

// Runs while the base class is being initialised, so the tables are filled before Battle loads the
// scene. The loadout's primary gun replaces the one in the options.
BattleOptions Equip(const Loadout& loadout, BattleOptions options) {
  options.gun = loadout.primary;
  GunData::SetSecondaryWeapon(loadout.secondary);
  GunData::SecondaryGunUnlock();
  for (size_t slot = 0; slot < loadout.boosts.size(); ++slot)
    BoostData::SetBoostEquiped(loadout.boosts[slot], int(slot));
  MercenaryData::MercenaryHire(loadout.mercenary);
  DistributedPrefs::SetInt("GrenadeHint", 1);
  return options;
}

}  // namespace

FiringRange::FiringRange(const Loadout& loadout, const BattleOptions& options)
    : Battle(Equip(loadout, options)) {
  mission->EnemyToKill = 10000;
  for (const auto& prop : mission->ShootingDownObjects) engine::Destroy(prop);
  RunFrames();
}

void FiringRange::SteadyGun() const {
  Gun().ACC = 0;
  // -1 lies below every chance, 0 included.
  Gun().Fatal = Gun().StuntChance = -1;
}

engine::Ref<EnemyController> FiringRange::Dummy(float distance, float x,
                                                EnemysNormalType type) const {
  const auto zombie = mission->wavemanager->Spawn(scenes::Zombie(type));
  // The zombie gets a frame to start up before its values are overwritten, so that its start
  // cannot undo them.
  RunFrames();
  zombie->HP = zombie->MAXHP = 1000;
  zombie->ARMOR = 0;
  zombie->AI = EnemyAI::Stop;
  zombie->Owner()->SetPosition({x, 0, -distance});
  RunSeconds(0.5f);
  return zombie;
}

void FiringRange::AimAt(engine::Ref<engine::GameObject> mark) const {
  player->PlayerCamera->Owner()->LookAt(mark->Position());
}

void FiringRange::FireOnce() const {
  const engine::Vec2 trigger = PointOf(player->ShootSpritePosition);
  engine::input::FingerDown(kTriggerFinger, trigger);
  const int before = mission->Shots;
  // The finger stays down until the shot counter rises, for at most ten seconds, which waits out
  // any delay of the gun.
  if (!RunUntil([&] { return mission->Shots > before; })) throw std::runtime_error("no shot came");
  engine::input::FingerUp(kTriggerFinger, trigger);
  RunFrames();
}

void FiringRange::HoldFire(float seconds) const {
  const engine::Vec2 trigger = PointOf(player->ShootSpritePosition);
  engine::input::FingerDown(kTriggerFinger, trigger);
  RunSeconds(seconds);
  engine::input::FingerUp(kTriggerFinger, trigger);
  RunFrames();
}

}  // namespace support
