// What the menu checks and hands out each time that its scene is loaded.

#include <algorithm>

#include "engine/core/time.h"
#include "foundation/distributed_prefs.h"
#include "foundation/global.h"
#include "menus/bank/bank_items_controller.h"
#include "menus/menu_buttons.h"
#include "menus/menu_controller.h"
#include "menus/mercenary/mercenary_button.h"
#include "menus/popups/popup_controller.h"
#include "menus/upper_barcontroller.h"
#include "menus/weapons/weapon_controller.h"
#include "mission/game_controller.h"
#include "platform/preferences.h"
#include "progression/achievements/achievement_progress.h"
#include "progression/daily/daily_reward_controller.h"
#include "progression/profile/level_up.h"
#include "progression/profile/profil_controller.h"
#include "progression/slots/slot_button.h"
#include "progression/slots/wheel.h"

namespace game {
namespace {

constexpr int kFrameRate = 30;
constexpr int kFirstRewardedLevel = 2;

/// Returns whether the tutorial is still to be played. One that was left unfinished starts over,
/// as on a new install.
bool PrepareTutorial() {
  if (DistributedPrefs::GetInt("TutorialDone") != 0) {
    DistributedPrefs::SetInt("GrenadeHint", 1);
    DistributedPrefs::Save();
    return false;
  }
  if (DistributedPrefs::GetInt("TutorialStart") == 1) {
    DistributedPrefs::DeleteAll();
    platform::Preferences::DeleteAll();
  }
  DistributedPrefs::SetInt("TutorialStart", 1);
  DistributedPrefs::Save();
  platform::Preferences::Save();
  return true;
}

}  // namespace

void MenuController::OnCreate() {
  engine::time::SetTargetFrameRate(kFrameRate);
  GameController::isInGame = false;
  instance = this;
  StartRoutine(&MenuController::Begin);
}

engine::Routine MenuController::Begin() {
  co_await engine::NextFrame();
  InitAchiv();
  IsTutorial = PrepareTutorial();
  // Starting over erases the first run's grant, without which the first gun is out of reach.
  Global::Init();
  Wheel::PayAllOwed();
  SlotButton::RefreshNewIco();
  ProfilButton::RefreshNewIco();
  engine::time::SetScale(1);
  Greet();
  if (Global::LvlShowPopup() < Global::Lvl()) RewardNextLevel();
  upperBarcontroller->UpdateStats();
}

void MenuController::InitAchiv() {
  AchievementProgress::UpdateKills();
  AchievementProgress::UpdateLevels();
}

void MenuController::Greet() {
  const bool isFirstMenu = std::exchange(RunFromLoader, false);
  if (isFirstMenu && DailyRewardController::CanGetDailyReward()) return ShowDailyRewards();
  OfferRating();
  if (!isFirstMenu && BankItemsController::instance) BankItemsController::instance->Init();
}

void MenuController::RewardNextLevel() {
  const platform::Preferences::Transaction together;

  const int index =
      std::clamp(Global::LvlShowPopup() + 1 - kFirstRewardedLevel, 0, int(levels.size()) - 1);
  const int level = index + kFirstRewardedLevel;
  const Levels& reward = levels.at(index);
  popupController->ShowLevelUp(reward.Silver, reward.Gold, reward.BoostSprite, reward.FirstSprite,
                               reward.SecondSprite, LevelCheckIt(level));
  // A player standing at a mercenary's level sees the badge with whichever popup comes. After a
  // leap of several levels the popups lag behind the player's own, and the badge also goes with the
  // popup that announces a mercenary passed on the way.
  if (LevelUP::MercenaryOfLevel(Global::Lvl()) != 0 || LevelUP::MercenaryOfLevel(level) != 0) {
    MercenaryButton::SetShowNewIco(true);
  }
  Global::CreditBalance(CurrencyEnum::GoldCoins, reward.Gold);
  Global::CreditBalance(CurrencyEnum::NormalCoins, reward.Silver);
  if (reward.boostEnum != BoostEnum::NOPE) {
    Global::AddBoostAmount(reward.boostEnum, LevelUP::kBoostUses);
  }
  Global::SetLvlShowPopup(Global::LvlShowPopup() + 1);
}

engine::Action MenuController::LevelCheckIt(int level) {
  const int gun = LevelUP::GunOfLevel(level);
  if (gun == 0) return {};
  return [this, gun] {
    weaponController->GoToWeapon(gun);
    ShowWeaponPaneButton::SetShowNewIco(true);
  };
}

}  // namespace game
