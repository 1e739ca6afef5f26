#pragma once

// Saves and tables hold these by number, so their order is fixed.
namespace game {

enum class CurrencyEnum { GoldCoins, NormalCoins };

/// The first three boosts are bought for good and the next five are used up. NOPE marks an empty
/// boost slot and LOCK a locked one.
enum class BoostEnum {
  NOPE,
  INFINITE_BULLETS,
  NO_RELOAD,
  ARMOR_PIERCING_BULLET,
  POWER_UP,
  FIRE_RATE_UP,
  DOUBLE_CASH,
  DOUBLE_EXPERIENCE,
  DOUBLE_FATAL,
  LOCK,
};

/// A prize from a crate or the slot machine.
enum class ItemEnum {
  CASH,
  GOLD,
  MEDKIT,
  GRANADE,
  INFINITE_BULLETS,
  NO_RELOAD,
  ARMOR_PIERCING_BULLET,
  POWER_UP,
  FIRE_RATE_UP,
  DOUBLE_CASH,
  DOUBLE_EXPERIENCE,
  DOUBLE_FATAL,
};

/// The boost of the same name, or NOPE for a prize that is no boost.
constexpr BoostEnum BoostOf(ItemEnum item) {
  const int boost = static_cast<int>(item) - static_cast<int>(ItemEnum::GRANADE);
  return boost > 0 ? static_cast<BoostEnum>(boost) : BoostEnum::NOPE;
}

enum class GameModeEnum { Nope, KillMode, SurviveMode, KillBoss };

enum class GameDifficultyEnum { Nope, Easy, Medium, Hard };

enum class LastGame { NOPE, WIN, LOST };

enum class GunsSkill { NORMAL, SHOTGUN, MASSDESTRUCTION, AUTOAIM };

enum class EnemysNormalType {
  EnemyT1,
  EnemyT2,
  EnemyT3,
  EnemyT4,
  EnemyT5,
  EnemyT6,
  EnemyT7,
  EnemyT8,
  EnemyT9,
};
inline constexpr int kEnemyTypeCount = int(EnemysNormalType::EnemyT9) + 1;

enum class EnemyColorEnum { Normal, Green, Yellow, Violet, Red };
inline constexpr int kEnemyColorCount = 5;

enum class BossAI { MoveToPlayer, MoveFromPlayer, MoveLeft, MoveRight, Atack, Stop, Throw, Dying };

/// A place on the mercenary screen: the mercenary's id less one.
enum class MercenaryEnum { MERCENARY1, MERCENARY2, MERCENARY3, MERCENARY4, MERCENARY5 };

enum class MercenaryEnumSkill {
  NONE,
  HEALTH_REGENERATION,
  REDUCE_DAMAGE,
  DAMAGE_BONUS,
  EXTRA_CASH
};

enum class AchievementsEnum { KILLS, WEAPONS, BOOSTS };

}  // namespace game
