#include "progression/achievements/achievements_controller.h"

#include "engine/tween/tween.h"

namespace game {
namespace {

using enum AchievementsEnum;

constexpr float kIdleAlpha = 0.5f;
constexpr float kFadeSeconds = 0.2f;

void ShowList(AchievementsController::Object list, AchievementsController::Object tab, bool shown) {
  list->SetActive(shown);
  engine::tween::FadeTo(tab, shown ? 1 : kIdleAlpha, {.time = kFadeSeconds});
}

}  // namespace

const AchievementsController::Sprites& AchievementsController::SpritesOf(
    AchievementsEnum kind) const {
  if (kind == KILLS) return AchievementsSpritesKills;
  return kind == WEAPONS ? AchievementsSpritesWeapons : AchievementsSpritesBoosts;
}

void AchievementsController::SetAchievementsEnum(AchievementsEnum kind) {
  achievementsEnumFocus = kind;
  UpdateAchievements();
}

void AchievementsController::UpdateAchievements() {
  ShowList(Kills, KillsButton, achievementsEnumFocus == KILLS);
  ShowList(Weapons, WeaponsButton, achievementsEnumFocus == WEAPONS);
  ShowList(Boosts, BoostsButton, achievementsEnumFocus == BOOSTS);
}

float AchievementsEnumButton::Clicked() {
  achievementsController->SetAchievementsEnum(achievementsEnum);
  return 0;
}

}  // namespace game
