#pragma once

/// The achievements that follow from the player's totals.
namespace game::AchievementProgress {

/// Zombies and bosses killed.
void UpdateKills();
/// The levels that unlock boosts.
void UpdateLevels();

}  // namespace game::AchievementProgress
