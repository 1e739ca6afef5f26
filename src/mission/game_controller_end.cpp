// What a mission stores and pays once its fight has stopped.

#include "engine/audio/audio_source.h"
#include "engine/core/failure.h"
#include "foundation/distributed_prefs.h"
#include "foundation/global.h"
#include "foundation/saturating.h"
#include "foundation/tables/boss_missions_data.h"
#include "foundation/tables/gun_data.h"
#include "menus/menu_controller.h"
#include "menus/sharing/facebook_vell.h"
#include "mission/game_controller.h"
#include "mission/guns/gun_controller.h"
#include "mission/hud/gui_controller.h"
#include "mission/payout.h"
#include "mission/player/player_controller.h"
#include "mission/result/gameplay_mission_status.h"
#include "mission/tutorial/tutorial_controller.h"
#include "platform/preferences.h"

namespace game {
namespace {

constexpr float kSecondsBeforeVictory = 1.5f;

void FinishTutorial() {
  DistributedPrefs::SetInt("TutorialDone", 1);
  DistributedPrefs::Save();
  MenuController::IsTutorial = false;
}

}  // namespace

// Settle has to finish before StartShow, because it fills `paid` and passes the outcome to the
// status screen. A win waits a moment before that screen appears, while a loss plays its sound and
// goes straight on.
engine::Routine GameController::EndGame() {
  TutorialController::bool_time_to_pass_InGame = false;
  guicontroller->GameInterface->SetActive(false);
  co_await engine::NextFrame();

  Settle();
  if (outcome_ == LastGame::WIN) {
    co_await engine::Seconds(kSecondsBeforeVictory);
  } else {
    Lose->Play();
  }

  guicontroller->Owner()->SetActive(false);
  gameplayMissionStatus->Owner()->SetActive(true);
  gameplayMissionStatus->StartShow();
}

void GameController::Settle() {
  // The silver and gold being paid, from the mission's table and then by the grade. A bad table is
  // reported, and the mission still ends, paying nothing from that table.
  float NormalReward = 0, GoldReward = 0;
  engine::Guarded(typeid(*this), [&] {
    // Held in a local until the gold has been read too. If either lookup fails, NormalReward is
    // still 0, and the mission pays no coins at all.
    const int fromTable = BaseReward(CurrencyEnum::NormalCoins);
    GoldReward = float(BaseReward(CurrencyEnum::GoldCoins));
    NormalReward = float(fromTable);
  });

  // A game stopped at any moment keeps all of this or none of it; the screens count it up later.
  const platform::Preferences::Transaction together;
  if (MenuController::IsTutorial) FinishTutorial();
  StoreEquipment();
  StoreStatistics();
  // Read before Pay adds this mission's experience, so it holds the total from which the player
  // started.
  paid.before = Experience::Stored();

  if (outcome_ == LastGame::WIN) {
    Global::SetMissionDone(Global::MissionDone() + 1);
    gameplayMissionStatus->Win();
    Global::SetLastGameStatus(LastGame::WIN);
    paid.grade = GradeOf(playercontroller->HP);
    CountGrade(paid.grade);
    // Kept from before the grade's multiplier, so that Pay can tell how much of the silver the
    // grade earned.
    const float ungraded = NormalReward;
    NormalReward *= SilverMultiplier(paid.grade);
    Pay(NormalReward, GoldReward, ungraded);
  } else {
    Global::SetMissionDDone(Global::MissionDDone() + 1);
    gameplayMissionStatus->Lose();
    Global::SetLastGameStatus(LastGame::LOST);
    NormalReward = GoldReward = 0;
    // A loss pays no coins, but it still goes through Pay, which credits the experience gathered
    // in the fight.
    Pay(NormalReward, GoldReward, 0);
  }
}

void GameController::StoreEquipment() const {
  for (const auto& gun : {playercontroller->PrimaryGun, playercontroller->SecondaryGun}) {
    if (!gun) continue;
    // Clip and reserve are stored as one number, which GiveTo splits again. A clip of 12 and a
    // reserve of 40 are stored as 52, and with a clip size of 30 they come back as 30 and 22.
    GunData::SetGunAmmo(gun->ID, SaturatingAdd(gun->AmmoTotal, gun->Ammo));
    GunData::SetGunOVERHEATED(gun->ID, gun->OVERHEATED);
  }
  Global::SetArmor(int(playercontroller->ARMOR));
}

void GameController::StoreStatistics() const {
  // The running totals stop at the limit of their type instead of wrapping round to a negative
  // count.
  Global::SetZombieKilledToday(SaturatingAdd(Global::ZombieKilledToday(), EnemyKilled));
  Global::SetZombieKilledTotal(SaturatingAdd(Global::ZombieKilledTotal(), EnemyKilled));
  Global::SetHeadshots(SaturatingAdd(Global::Headshots(), Headshots));
  Global::SetHits(SaturatingAdd(Global::Hits(), Hits));
  Global::SetShots(SaturatingAdd(Global::Shots(), Shots));
  Global::SetCriticalHits(SaturatingAdd(Global::CriticalHits(), CriticalHits));
  Global::SetHealthLeft(int(playercontroller->HP));
  Global::SetTotalGameCounter(Global::TotalGameCounter() + 1);
}

int GameController::BaseReward(CurrencyEnum currency) const {
  return currency == CurrencyEnum::GoldCoins
             ? RunningMissionData::GetGoldCoinsReward(difficulty, Mission)
             : RunningMissionData::GetNormalCoinsReward(difficulty, Mission);
}

// Must run once per mission, since it multiplies Exp in place. The daily bonus raises silver and
// experience, while gold passes through unmultiplied.
void GameController::Pay(float NormalReward, float GoldReward, float ungraded) {
  const DailyBonus& bonus = BonusOf(dailyReward);
  NormalReward *= float(bonus.silver);
  // The product is formed as a double, so one too large for an int reaches Saturate instead of
  // overflowing first.
  Exp = Saturate(double(Exp) * bonus.experience);
  paid.silver = Saturate(NormalReward);
  paid.gold = Saturate(GoldReward);
  // Both amounts are truncated before the subtraction, so the bonus and the ungraded silver add up
  // exactly to what is paid. If 101 silver became 126.25 by its grade, with a daily factor of 1,
  // 126 would be paid, 25 of it as the bonus.
  paid.gradeBonus = paid.silver - Saturate(ungraded * float(bonus.silver));
  FacebookVell::SetRewardNormal(paid.silver);
  FacebookVell::SetRewardGold(paid.gold);
  Global::CreditBalance(CurrencyEnum::NormalCoins, paid.silver);
  Global::CreditBalance(CurrencyEnum::GoldCoins, paid.gold);
  Global::AddExp(Exp);
}

}  // namespace game
