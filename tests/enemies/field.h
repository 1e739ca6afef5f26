#pragma once

#include "enemies/waves/wave_manager.h"
#include "enemies/zombies/enemy_controller.h"
#include "foundation/global.h"
#include "tests/support/battle.h"

namespace support {

struct ZombieOptions {
  game::EnemysNormalType type = game::EnemysNormalType::EnemyT1;
  game::EnemyColorEnum color = game::EnemyColorEnum::Normal;
  game::EnemyAI ai = game::EnemyAI::Walk;
  int hops = 3;
  engine::Vec3 at{0, 0, -30};
  game::Target quarry = game::Target::PLAYER;
};

inline constexpr auto kKamikaze = game::EnemysNormalType::EnemyT7;

/// A zombie of the battle's registry that has just been through its set-up.
inline engine::Ref<game::EnemyController> SpawnZombie(const Battle& battle,
                                                      const ZombieOptions& options = {}) {
  const auto waves = battle.mission->wavemanager;
  const auto zombie = waves->Spawn(waves->Enemys[size_t(options.type)]);
  zombie->Owner()->SetPosition(options.at);
  zombie->EnemyColor = options.color;
  zombie->AI = options.ai;
  zombie->JumpToTarget = options.hops;
  zombie->TargetEnum = options.quarry;
  RunFrames();
  return zombie;
}

inline int Silver() { return game::Global::GetCurency(game::CurrencyEnum::NormalCoins); }

/// The game seconds until `condition` holds, or about `limit` if it never does.
inline float SecondsUntil(const std::function<bool()>& condition, float limit = 60) {
  float seconds = 0;
  for (; seconds < limit && !condition(); seconds += kFrameTime) RunFrames();
  return seconds;
}

/// The same for the next time that the player loses health.
inline float SecondsUntilHurt(const Battle& battle, float limit = 60) {
  return SecondsUntil([&, before = battle.player->HP] { return battle.player->HP < before; },
                      limit);
}

}  // namespace support
