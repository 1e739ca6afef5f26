/*
 * Drives the level-up popup from a test player and reads from the screen what it announces, pays
 * and badges. The usual path is to give a Shopper a level, use SetLvlShowPopup to put the last
 * announced level behind it, and load the menu scene again, since the menu's start is what opens
 * the popup. What the popup says is then compared with the gun and mercenary tables, and what it
 * pays with the balances in Global. Other tests open the popup directly or come back to it from a
 * mission, and check how it closes and where its button leads.
 */
#include "progression/profile/level_up.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/widgets/text.h"
#include "foundation/global.h"
#include "foundation/tables/achievement_data.h"
#include "foundation/tables/gun_data.h"
#include "foundation/tables/mercenary_data.h"
#include "menus/menu_controller.h"
#include "menus/mercenary/mercenary_button.h"
#include "menus/popups/popup_controller.h"
#include "menus/upper_barcontroller.h"
#include "menus/weapons/weapon_controller.h"
#include "mission/game_controller.h"
#include "progression/profile/profil_controller.h"
#include "tests/support/shopper.h"
#include "tools/playtest/driver/sight.h"

namespace game {
namespace {

using playtest::ShowsText;
using support::Shopper;

bool IsPopupOpen() { return !playtest::ObjectsOfClass("LevelUP").empty(); }

// Runs the menu's start once more, which announces at most one pending level. The wait lets the
// popup come up before a test looks for it.
void ReloadMenu(Shopper& player) {
  engine::LoadScene("Menu3.0");
  player.Do("wait 1");
}

TEST(LevelUp, NamesEachGunAndMercenaryAtTheLevelThatUnlocksIt) {
  EXPECT_EQ(LevelUP::GunOfLevel(1), 0) << "the first gun is had from the start";
  // Going from gun to level and back only works while no two guns from 2 up share a lock level.
  for (int gun = 2; gun <= GunData::GetGunCount(); ++gun) {
    EXPECT_EQ(LevelUP::GunOfLevel(GunData::GetGunLevelLock(gun)), gun);
  }
  EXPECT_EQ(LevelUP::GunOfLevel(GunData::GetGunLevelLock(GunData::GetGunCount()) + 1), 0);
  for (int id = 1; id <= MercenaryData::kCount; ++id) {
    EXPECT_EQ(LevelUP::MercenaryOfLevel(MercenaryData::GetMercenaryLevelLock(id)), id);
  }
}

TEST(LevelUp, AnnouncesAndPaysOneLevelAtEachMenuStart) {
  Shopper player({.level = 5});
  // Level 5 with 3 already announced leaves two levels pending, so the reloads below show 4, then
  // 5, then nothing.
  Global::SetLvlShowPopup(3);

  ReloadMenu(player);
  EXPECT_TRUE(ShowsText("Level 4!"));
  EXPECT_TRUE(ShowsText(GunData::GetGunName(4)));
  EXPECT_EQ(Global::GetBoostAmount(BoostEnum::POWER_UP), 3);
  // The amount on the popup is compared with the whole balance, so the player must have had no
  // silver before it paid.
  EXPECT_TRUE(ShowsText("x" + std::to_string(Global::SoftBalance())));
  EXPECT_EQ(UpperBarcontroller::instance->NormalCoins->text, std::to_string(Global::SoftBalance()));

  ReloadMenu(player);
  EXPECT_TRUE(ShowsText("Level 5!"));
  EXPECT_TRUE(ShowsText(MercenaryData::GetMercenaryName(1)));

  const int silver = Global::SoftBalance();
  ReloadMenu(player);
  EXPECT_FALSE(IsPopupOpen());
  EXPECT_EQ(Global::SoftBalance(), silver);
}

TEST(LevelUp, BadgesTheMercenariesForTheLevelThatItAnnouncesAfterALeap) {
  Shopper player({.level = 8});
  Global::SetLvlShowPopup(4);
  for (const auto& [level, badged] : {std::pair(5, true), {6, false}, {7, true}}) {
    SCOPED_TRACE(level);
    // Cleared in each round, or the badge raised at 5 would pass for one raised at 6.
    MercenaryButton::SetShowNewIco(false);
    ReloadMenu(player);
    ASSERT_TRUE(ShowsText(fmt::format("Level {}!", level)));
    EXPECT_EQ(MercenaryButton::ShowNewIco(), badged);
  }
}

TEST(LevelUp, BadgesTheMercenariesWithAnyPopupAtAMercenaryLevel) {
  struct Case {
    int level, shown;
    bool badged;
  };
  Shopper player({});
  // The popup trails the player here, and the player's own level can raise the badge: at level 5 a
  // popup for 2 badges, while at level 6 a popup for 4 does not. The levels must rise from case to
  // case, because the loop below can only add to them.
  for (const auto& [level, shown, badged] :
       {Case{5, 2, true}, {6, 4, false}, {12, 10, true}, {13, 11, false}, {15, 13, true}}) {
    SCOPED_TRACE(fmt::format("level {}, popup {}", level, shown));
    while (Global::Lvl() < level) Global::SetExp(Global::ExpToLvlUp());
    // One below the level to be shown, as the menu announces the next one: 1 here brings up "Level
    // 2!".
    Global::SetLvlShowPopup(shown - 1);
    MercenaryButton::SetShowNewIco(false);
    ReloadMenu(player);
    ASSERT_TRUE(ShowsText(fmt::format("Level {}!", shown)));
    EXPECT_EQ(MercenaryButton::ShowNewIco(), badged);
  }
}

TEST(LevelUp, ShowsWhatALevelUnlocksEvenWithoutAGun) {
  Shopper player({});
  PopupController& popups = *MenuController::instance->popupController;
  const LevelUP& popup = *popups.levelUP;
  const engine::Sprite picture = "kit/check";
  for (const auto& [first, second] :
       {std::pair(picture, picture), {"", picture}, {picture, ""}, {"", ""}}) {
    SCOPED_TRACE(first + "|" + second);
    // Opened directly rather than by a reload, so that each pairing of pictures can be tried
    // without a level that has it.
    popups.ShowLevelUp(500, 2, {}, first, second, {});
    player.Do("wait 0.1");
    EXPECT_EQ(popup.UnlockItems->IsActiveInScene(), !first.empty() || !second.empty());
    EXPECT_EQ(popup.FirstUnlockItems->IsActiveInScene(), !first.empty());
    EXPECT_EQ(popup.SecondUnlockItems->IsActiveInScene(), !second.empty());
    player.Do("tap CloseLevelUpPopup");
  }
}

TEST(LevelUp, LeadsToTheGunThatItAnnounces) {
  Shopper player({.level = 15});
  Global::SetLvlShowPopup(14);
  ReloadMenu(player);
  player.Do("tap CheckItButton\nwait 2");
  EXPECT_FALSE(IsPopupOpen());
  EXPECT_EQ(MenuController::instance->Currentpane(), MenuController::instance->WeaponController);
  // A gun's number is not its level: the popup for level 15 leads to gun 14.
  EXPECT_EQ(WeaponController::IDFocus, 14);
  EXPECT_TRUE(ShowsText(GunData::GetGunName(14)));
}

TEST(LevelUp, ClosesByTheBackKeyAfterTheLoadingOverlay) {
  Shopper player({});
  GunData::SetPrimaryWeapon(2);
  player.Do("mission 2 kill easy\nfight 1");
  // Gained during the mission, so that a level is waiting to be announced on the way back to the
  // menu.
  Global::SetExp(Global::ExpToLvlUp());
  GameController::instance->EnemyKilled = 1000;
  player.Do("fight\ntap NavToMenu\nuntil has LevelUP\nwait 1\nback\nwait 0.1");
  EXPECT_FALSE(IsPopupOpen());
  // The popup has to use up the key press. If it also reached the menu beneath, the question about
  // quitting would be up.
  EXPECT_FALSE(ShowsText("Quit the game?"));
}

TEST(LevelUp, BadgesTheProfileAtOnceForTheAchievementThatItCompletes) {
  Shopper player({.level = 3});
  constexpr int kForFirstLevel = 30;
  AchievementData::AchievementTakeReward(kForFirstLevel);
  ReloadMenu(player);
  EXPECT_TRUE(ProfilButton::ShowNewIco());
}

}  // namespace
}  // namespace game
