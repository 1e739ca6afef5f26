#pragma once

#include <vector>

#include "foundation/enums.h"
#include "foundation/tables/table.h"

namespace game {

/// The moves that each boss fight repeats: a label, then one letter a cell up to the first empty
/// one.
class BossMovesData : public TableData<BossMovesData> {
 public:
  static constexpr std::string_view kResource = "Data/BOSS_MOVES";

  /// -1 for a line without a label.
  static int GetBossMovesAmount(int boss);
  static std::vector<BossAI> GetBossMoves(int boss);
};

}  // namespace game
