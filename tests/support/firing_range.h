#pragma once

#include <vector>

#include "enemies/zombies/enemy_controller.h"
#include "mission/guns/gun_controller.h"
#include "tests/support/battle.h"

namespace support {

inline constexpr int kPistol = 1;
inline constexpr int kSubmachineGun = 2;
inline constexpr int kShotgun = 6;
inline constexpr int kCoilGun = 7;
inline constexpr int kLauncher = 10;

struct Loadout {
  int primary = kPistol;
  int secondary = 0;
  std::vector<game::BoostEnum> boosts;
  int mercenary = 0;
};

/// A battle that no number of kills ends, with the means to aim and fire in it.
class FiringRange : public Battle {
 public:
  explicit FiringRange(const Loadout& loadout = {}, const BattleOptions& options = {});

  game::GunController& Gun() const { return *player->GunInHand(); }
  /// Takes the luck out of the gun in hand: no spread, no fatal hits and no stuns.
  void SteadyGun() const;

  /// A zombie with 1000 health and no armour who stands still, `distance` down the track.
  engine::Ref<game::EnemyController> Dummy(float distance = 12, float x = 0,
                                           game::EnemysNormalType type = {}) const;
  void AimAt(engine::Ref<engine::GameObject> mark) const;
  /// One shot, as soon as the gun can, by a finger on the fire button.
  void FireOnce() const;
  void HoldFire(float seconds) const;
};

}  // namespace support
