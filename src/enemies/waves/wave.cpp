/*
 * Rolls all of a wave's zombies when it is built and then hands them out one by one, so the
 * manager only has to ask until it gets null.
 */
#include "enemies/waves/wave.h"

#include <array>

#include "enemies/waves/wave_manager.h"
#include "enemies/weighted_choice.h"
#include "foundation/tables/boss_missions_data.h"

namespace game {

Wavev2::Wavev2(int count, int mission, GameModeEnum mode) : Gamemode_(mode) {
  for (int i = 0; i < count; ++i) Enemys_.push_back(RandEnemy(mission));
}

const engine::Template* Wavev2::TakeEnemy() {
  // An entry rolled without any weights is itself null and reads as the end of the wave.
  return EnemysCounter_ < Enemys_.size() ? Enemys_[EnemysCounter_++] : nullptr;
}

const engine::Template* Wavev2::RandEnemy(int mission) const {
  const auto typeChance = Gamemode_ == GameModeEnum::KillBoss ? &BossMissionsData::GetTypeChance
                                                              : &MissionData::GetTypeChance;
  std::array<int, kEnemyTypeCount> weights;
  for (size_t type = 0; type < weights.size(); ++type) {
    weights[type] = typeChance(mission, EnemysNormalType(type));
  }
  const auto type = DrawWeighted(weights);
  // The pointer leads into the manager's Enemys, so Instance must be set before a wave is built,
  // and that list must not be resized while waves exist.
  return type ? &WaveManagerv2::Instance->Enemys.at(*type) : nullptr;
}

}  // namespace game
