#pragma once

#include "foundation/tables/mission_data.h"

namespace game {

/// The weights by which a new zombie picks its way of moving: first between walking and a special
/// move, then within that group. `Data::Rows()` is the table.
template <class Data>
class MovementColumns {
 public:
  static float GetAINormalMoveChance(int mission) { return Weight(mission, 1); }
  static float GetAIWalkChance(int mission) { return Weight(mission, 2); }
  static float GetAIWalkZChance(int mission) { return Weight(mission, 3); }

  static float GetAISpecialMoveChance(int mission) { return Weight(mission, 4); }
  static float GetAIThrowChance(int mission) { return Weight(mission, 5); }
  static float GetAIJump3Chance(int mission) { return Weight(mission, 6); }
  static float GetAIJump2Chance(int mission) { return Weight(mission, 7); }
  static float GetAIJump1Chance(int mission) { return Weight(mission, 8); }

 private:
  static float Weight(int mission, int column) {
    return Data::Rows().At(mission, column).PointDecimal();
  }
};

class AIData : public TableData<AIData>, public MovementColumns<AIData> {
 public:
  static constexpr std::string_view kResource = "Data/ENEMIES_AI";
};

class BossMissionAIData : public TableData<BossMissionAIData>,
                          public MovementColumns<BossMissionAIData> {
 public:
  static constexpr std::string_view kResource = "Data/BOSS_AI";
};

/// Whichever of the two movement tables belongs to the mission being played.
class RunningAIData : public MovementColumns<RunningAIData> {
 public:
  static const Table& Rows() {
    return MissionData::IsBossFight() ? BossMissionAIData::Rows() : AIData::Rows();
  }
};

}  // namespace game
