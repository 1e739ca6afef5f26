/*
 * Applies battle boosts directly to the player and to the zombies on the field; only the slow-down
 * is undone later.
 */
#include "progression/buffs_controller.h"

#include "enemies/waves/wave_manager.h"
#include "enemies/zombies/enemy_controller.h"
#include "engine/animation/animator.h"
#include "mission/player/player_controller.h"

namespace game {
namespace {

constexpr float kExtraArmor = 5;
constexpr float kExtraHealth = 10;
constexpr float kSlowDown = 0.25f;

}  // namespace

void BuffsController::Armor() {
  player->ARMOR += kExtraArmor;
  player->ARMORMAX += kExtraArmor;
}

void BuffsController::HP() {
  player->HP += kExtraHealth;
  player->HPMAX += kExtraHealth;
}

void BuffsController::AirStrike() {
  for (const auto& zombie : wavemanager->Zombies()) zombie->HP /= 2;
}

void BuffsController::EnemySlowDown() {
  // A list of its own, so that exactly these zombies get their speed back however the field
  // changes.
  const auto& slowed = slowed_.emplace_back(wavemanager->Zombies());
  // Subtracted rather than set, so overlapping slow-downs undo cleanly: 1, 0.75, 0.5, then 0.75
  // and 1.
  for (const auto& zombie : slowed) zombie->anim->speed -= kSlowDown;
  Invoke(&BuffsController::EnemySlowDownOff, float(BuffTime));
}

void BuffsController::EnemySlowDownOff() {
  if (slowed_.empty()) return;
  for (const auto& zombie : slowed_.front()) {
    if (zombie) zombie->anim->speed += kSlowDown;
  }
  slowed_.pop_front();
}

}  // namespace game
