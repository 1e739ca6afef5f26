/*
 * Switches between the three achievement tabs: a tab button sets the focus, and all three lists
 * are then shown or hidden to match it.
 */
#include "progression/achievements/achievements_controller.h"

#include "menus/pane.h"

namespace game {
namespace {

using enum AchievementsEnum;

constexpr TabStyle kTabs{.fadeSeconds = 0.2f};

}  // namespace

const AchievementsController::Sprites& AchievementsController::SpritesOf(
    AchievementsEnum kind) const {
  // A kind other than KILLS or WEAPONS gets the boosts' pictures.
  if (kind == KILLS) return AchievementsSpritesKills;
  return kind == WEAPONS ? AchievementsSpritesWeapons : AchievementsSpritesBoosts;
}

void AchievementsController::SetAchievementsEnum(AchievementsEnum kind) {
  // Stored first, because UpdateAchievements takes the kind from this field.
  achievementsEnumFocus = kind;
  UpdateAchievements();
}

void AchievementsController::UpdateAchievements() {
  kTabs.Show(KillsButton, Kills, achievementsEnumFocus == KILLS);
  kTabs.Show(WeaponsButton, Weapons, achievementsEnumFocus == WEAPONS);
  kTabs.Show(BoostsButton, Boosts, achievementsEnumFocus == BOOSTS);
}

float AchievementsEnumButton::Clicked() {
  achievementsController->SetAchievementsEnum(achievementsEnum);
  return 0;
}

}  // namespace game
