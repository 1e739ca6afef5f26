/*
 * Creates a zombie at the spawner's place and then overrides its template's colour and behaviour
 * with draws from the mission's weights. A draw without any weights gives no result, and most of
 * the choices below depend on how that case is read.
 */
#include "enemies/waves/zombie_spawner.h"

#include <array>

#include "enemies/weighted_choice.h"
#include "enemies/zombies/enemy_controller.h"
#include "engine/render/renderer.h"
#include "foundation/tables/ai_data.h"
#include "foundation/tables/boss_missions_data.h"

namespace game {

void ZombieSpawner::Start() {
  if (const auto marker = Owner()->Get<engine::Renderer>()) marker->SetEnabled(false);
}

engine::Ref<EnemyController> ZombieSpawner::Spawn(const engine::Template& source) {
  const auto zombie =
      engine::Instantiate(source, Owner()->Position(), Owner()->Rotation())->Get<EnemyController>();
  RandColor(*zombie);
  RandAI(*zombie);
  return zombie;
}

void ZombieSpawner::RandColor(EnemyController& zombie) {
  std::array<int, kEnemyColorCount> weights;
  for (size_t color = 0; color < weights.size(); ++color) {
    weights[color] =
        RunningMissionData::GetColorChance(MissionData::MissionToRun, EnemyColorEnum(color));
  }
  // Without any weights the zombie keeps its template's colour.
  if (const auto color = DrawWeighted(weights)) zombie.EnemyColor = EnemyColorEnum(*color);
}

void ZombieSpawner::RandAI(EnemyController& zombie) {
  using Data = RunningAIData;
  const int mission = MissionData::MissionToRun;
  // In a boss fight the heavy type walks, whatever the draw says.
  const bool mustWalk = MissionData::IsBossFight() && zombie.ID == EnemyController::kHeavyId;

  const std::array families{Data::GetAINormalMoveChance(mission),
                            Data::GetAISpecialMoveChance(mission)};
  // Index 0 is the walking family: weights of 70 and 30 let 70 in 100 walk. An empty draw does not
  // equal 0, so it goes on to the specials.
  if (DrawWeighted(families) == 0u || mustWalk) {
    const std::array walks{Data::GetAIWalkChance(mission), Data::GetAIWalkZChance(mission)};
    // An empty draw ends up as WalkZ here.
    zombie.AI = DrawWeighted(walks) == 0u ? EnemyAI::Walk : EnemyAI::WalkZ;
    return;
  }

  // By the number of hops; a thrower makes none.
  const std::array specials{Data::GetAIThrowChance(mission), Data::GetAIJump1Chance(mission),
                            Data::GetAIJump2Chance(mission), Data::GetAIJump3Chance(mission)};
  const auto hops = DrawWeighted(specials);
  // Without any weights the template's AI stays.
  if (!hops) return;
  zombie.AI = *hops == 0 ? EnemyAI::Throw : EnemyAI::Jump;
  // Index 2, for example, gives a jumper with JumpToTarget 2, while a thrower's value is left as
  // it was.
  if (*hops > 0) zombie.JumpToTarget = int(*hops);
}

}  // namespace game
