#pragma once

#include "foundation/enums.h"
#include "foundation/tables/table.h"

namespace game {

/// The values of every zombie, by type and colour, before its mission adds to them.
class EnemysData : public TableData<EnemysData> {
  using Type = EnemysNormalType;
  using Color = EnemyColorEnum;

 public:
  static constexpr std::string_view kResource = "Data/ENEMIES";

  static float GetEnemyHP(Type type, Color color) { return At(type, color, 8).Decimal(); }
  /// The seconds that it takes to reach its target, so larger is slower.
  static float GetEnemySPD(Type type, Color color) { return At(type, color, 9).PositiveDecimal(); }
  static float GetEnemyDMG(Type type, Color color) { return At(type, color, 10).Decimal(); }
  /// The seconds between two attacks.
  static float GetEnemyATACKDEALAY(Type type, Color color) { return At(type, color, 11).Decimal(); }
  static int GetEnemySilverForKill(Type type, Color color) { return At(type, color, 13).Amount(); }
  static int GetEnemyEXP(Type type, Color color) { return At(type, color, 14).Amount(); }
  /// The percentage of a hit that it absorbs. It is the same cell as the experience.
  static int GetEnemyARMOR(Type type, Color color) { return GetEnemyEXP(type, color); }

 private:
  /// A line for each colour, then a blank one.
  static constexpr int kLinesPerType = kEnemyColorCount + 1;

  static Cell At(Type type, Color color, int column) {
    return Rows().At(static_cast<int>(type) * kLinesPerType + static_cast<int>(color) + 1, column);
  }
};

}  // namespace game
