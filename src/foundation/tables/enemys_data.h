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
  static constexpr int kMostArmour = 99;

  static float GetEnemyHP(Type NormalType, Color ColorType) {
    return At(NormalType, ColorType, 8).Decimal();
  }
  /// The seconds that it takes to reach its target, so larger is slower.
  static float GetEnemySPD(Type NormalType, Color ColorType) {
    return At(NormalType, ColorType, 9).PositiveDecimal();
  }
  /// Below 0 a bite would heal.
  static float GetEnemyDMG(Type NormalType, Color ColorType) {
    return At(NormalType, ColorType, 10).DecimalAmount();
  }
  /// The seconds between two attacks.
  static float GetEnemyATACKDEALAY(Type NormalType, Color ColorType) {
    return At(NormalType, ColorType, 11).PositiveDecimal();
  }
  static int GetEnemySilverForKill(Type NormalType, Color ColorType) {
    return At(NormalType, ColorType, 13).Amount();
  }
  static int GetEnemyEXP(Type NormalType, Color ColorType) {
    return At(NormalType, ColorType, 14).Amount();
  }
  /// The percentage of a hit that it absorbs. It is the same cell as the experience. At 100 no
  /// shot would hurt it.
  static int GetEnemyARMOR(Type NormalType, Color ColorType) {
    return At(NormalType, ColorType, 14).IntIn(0, kMostArmour);
  }

 private:
  /// A line for each colour, then a blank one.
  static constexpr int kLinesPerType = kEnemyColorCount + 1;

  static Cell At(Type NormalType, Color ColorType, int column) {
    return Rows().At(static_cast<int>(NormalType) * kLinesPerType + static_cast<int>(ColorType) + 1,
                     column);
  }
};

}  // namespace game
