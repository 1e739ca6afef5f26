#pragma once

#include <array>
#include <vector>

#include "engine/assets/sprite.h"
#include "foundation/enums.h"

// What the menu's screens say of the boosts and the guns.
namespace game::scenes {

struct BoostInfo {
  BoostEnum boost;
  const char* name;
  const char* effect;
  /// The player level from which it can be used.
  int level;
};

/// In the order of BoostEnum.
inline constexpr std::array<BoostInfo, 8> kBoosts = {{
    {BoostEnum::INFINITE_BULLETS, "Infinite bullets", "Never run dry.", 1},
    {BoostEnum::NO_RELOAD, "No reload", "Fire without a pause.", 1},
    {BoostEnum::ARMOR_PIERCING_BULLET, "Piercing bullets", "Armor is no cover.", 1},
    {BoostEnum::POWER_UP, "Power up", "Shots hit harder.", 4},
    {BoostEnum::FIRE_RATE_UP, "Fire rate up", "Guns fire faster.", 6},
    {BoostEnum::DOUBLE_CASH, "Double cash", "Twice the silver.", 3},
    {BoostEnum::DOUBLE_EXPERIENCE, "Double experience", "Twice the XP.", 7},
    {BoostEnum::DOUBLE_FATAL, "Double fatal", "More killing shots.", 1},
}};

engine::Sprite BoostSprite(BoostEnum boost);
/// Guns count from 1.
engine::Sprite GunSprite(int gun);
std::vector<engine::Sprite> GunSprites();
/// So do mercenaries.
engine::Sprite MercenarySprite(int id);

}  // namespace game::scenes
