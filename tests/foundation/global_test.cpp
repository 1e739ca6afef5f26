/*
 * Checks the game's saved state through Global, and the device and cloud helpers beside it. Values
 * are set and read back through static calls, with Preferences read directly where it matters what
 * was stored. The test sets and advances the Calendar itself, and FakeCloud keeps the handlers it
 * is given, so the test also decides when an answer or a change arrives.
 */
#include "foundation/global.h"

#include <climits>

#include <gmock/gmock.h>

#include "foundation/device.h"
#include "foundation/distributed_prefs.h"
#include "foundation/version_checker.h"
#include "platform/calendar.h"
#include "platform/cloud_store.h"
#include "services/rater/session_info.h"

namespace game {
namespace {

using enum CurrencyEnum;
using platform::Calendar;
using platform::Preferences;
using Zanth::Rater::Example::SessionInfo;

TEST(Global, AFreshInstallHasItsKitAndIsGrantedMoneyOnce) {
  EXPECT_THAT((std::array{Global::Grenade(), Global::Medkit(), Global::MissionToBoss(),
                          Global::Sensitivity(), Global::ArmorLv(), Global::ArmorMAX(),
                          Global::Armor(), Global::Lvl()}),
              testing::ElementsAre(5, 5, 5, 3, 1, 60, 0, 1));
  EXPECT_TRUE(Global::MusicVolume() && Global::SoundVolume() && Global::Notyfication());
  EXPECT_FALSE(Global::NoAds());
  EXPECT_TRUE(Device::lowMemoryDevice());
  EXPECT_GT(VersionChecker::GetBundleVersionCode(), 0);

  Global::Init();
  EXPECT_EQ(Preferences::GetInt("com.tallowmere.corbask.currencies.NormalCoins.balance"), 4500);
  // Init grants 10 gold, and 10 - 13 leaves -3, since a balance may go below zero. The lower-case
  // name matches no currency and changes nothing, and a second Init grants nothing more.
  Global::DebitBalance("GoldCoins", 13);
  Global::DebitBalance("goldcoins", 1);
  Global::Init();
  EXPECT_EQ(Global::GetCurency(GoldCoins), -3);

  // Wipes the record of the grant along with the balances, so the next Init pays out afresh.
  DistributedPrefs::DeleteAll();
  Global::Init();
  EXPECT_EQ(Global::GetCurency(GoldCoins), 10);
}

TEST(Global, AdditionsStopAtTheLimitsOfInt) {
  // 700 * 3,600,000 is 2.52 billion, past INT_MAX at about 2.147 billion, so the balance must stop
  // there and not wrap round.
  for (int pack = 0; pack < 700; ++pack) Global::CreditBalance(NormalCoins, 3'600'000);
  EXPECT_EQ(Global::SoftBalance(), INT_MAX);
  // Taking away INT_MIN means adding 2^31, one more than an int can hold, so it cannot simply be
  // negated as an int.
  Global::DebitBalance(GoldCoins, INT_MIN);
  EXPECT_EQ(Global::HardBalance(), INT_MAX);
  // From -1 the debit would land exactly on INT_MIN; -2 is the first balance from which it passes
  // the limit.
  Global::SetHardBalance(-2);
  Global::DebitBalance(GoldCoins, INT_MAX);
  EXPECT_EQ(Global::HardBalance(), INT_MIN);

  Global::AddGrenades(INT_MAX);
  EXPECT_EQ(Global::Grenade(), INT_MAX);
  Global::AddExp(INT_MAX);
  const int lastLevel = Global::Lvl();
  Global::AddExp(1);
  EXPECT_EQ(Global::Exp(), INT_MAX);
  EXPECT_EQ(Global::Lvl(), lastLevel);
}

TEST(Global, LevelsFollowTheCurveAndNeverFall) {
  // Static because the handler below captures nothing, which is what lets + turn it into a plain
  // function pointer.
  static std::vector<int> levelsTold;
  Global::ChangeExp.Subscribe(+[] { levelsTold.push_back(Global::Lvl()); });
  // 50 starts level 2 and 4250 starts level 8, while 49 and 4249 fall one short. Going back to 0
  // still tells subscribers, but the level stays at 8.
  for (const int exp : {49, 50, 499, 1700, 4249, 4250, 0}) Global::SetExp(exp);
  EXPECT_THAT(levelsTold, testing::ElementsAre(1, 2, 2, 5, 7, 8, 8));
  // Even with 0 experience, the two differ by 4250, the point where level 8 began.
  EXPECT_EQ(Global::ExpToLvlUp() - Global::ExpForNextLv(), 4250);
}

TEST(Global, TodaysKillsStartAgainAtMidnight) {
  Calendar::Set(*Calendar::Parse("2026-03-02 23:59:00"));
  Global::SetZombieKilledToday(40);
  // 59 seconds reach 23:59:59, still the same day; one more crosses midnight.
  Calendar::Advance(59);
  EXPECT_EQ(Global::ZombieKilledToday(), 40);
  Calendar::Advance(1);
  EXPECT_EQ(Global::ZombieKilledToday(), 0);
  // A count set on a later day must take on that day's date, or reading it would give 0 again.
  Calendar::Advance(24 * 60 * 60);
  Global::SetZombieKilledToday(7);
  EXPECT_EQ(Global::ZombieKilledToday(), 7);
}

TEST(Global, WhatIsOwnedForGoodStaysOwned) {
  Global::SetBoostAmountICloude(BoostEnum::NO_RELOAD, Global::kOwnedForGood);
  // A plain amount must not overwrite lasting ownership, so this call leaves the stored value as
  // it was.
  Global::SetBoostAmount(BoostEnum::NO_RELOAD, 3);
  EXPECT_EQ(Preferences::GetInt("BoostNO_RELOADAmount"), Global::kOwnedForGood);

  Global::SetFirstPurchaseBonusRewarded(true);
  Global::SetFirstPurchaseBonusRewarded(false);
  EXPECT_TRUE(Global::FirstPurchaseBonusRewarded());
}

TEST(Global, MissionResultsFeedTheRatingCounters) {
  using enum LastGame;
  // NOPE is not a game, which leaves 5. The balance goes 1, 0, 0, 1, 2: the second loss does not
  // take it below 0, or it would end at 1. A loss breaks the row of wins, but NOPE does not.
  for (const LastGame result : {WIN, LOST, LOST, WIN, NOPE, WIN}) Global::SetLastGameStatus(result);
  EXPECT_EQ(SessionInfo::GameCounter, 5);
  EXPECT_EQ(SessionInfo::GameBalance, 2);
  EXPECT_EQ(SessionInfo::WonInARow, 2);
}

TEST(Device, EachRatioOwnsItsUpperBound) {
  using enum ScreenRatio;
  // The pairs 1.49 and 1.5, and 1.74 and 1.75, pin where one ratio gives way to the next.
  for (const auto& [ratio, expected] : {std::pair{1.0f, Ratio43},
                                        {1.49f, Ratio43},
                                        {1.5f, Ratio32},
                                        {1.59f, Ratio32},
                                        {1.74f, Ratio1610},
                                        {1.75f, Ratio169}}) {
    EXPECT_EQ(Device::RatioOf(ratio), expected) << ratio;
  }
}

struct FakeCloud : platform::CloudStore {
  void Initialize(ChangeHandler handler) override { onChanged = handler; }
  // Leaves the question open until the test calls answer, so that writes made in between can be
  // observed.
  void ShowPrompt(AnswerHandler handler) override { answer = handler; }
  void SetInt(std::string_view key, int value) override { values[std::string(key)] = value; }

  ChangeHandler onChanged;
  AnswerHandler answer;
  std::map<std::string, int> values;
};

FakeCloud& InstallFakeCloud() {
  platform::CloudStore::Install(std::make_unique<FakeCloud>());
  // The store owns the fake from here on, so the reference holds as long as this one stays
  // installed.
  return static_cast<FakeCloud&>(platform::CloudStore::Current());
}

TEST(DistributedPrefs, ProgressGoesToTheCloudOnlyOnceAllowed) {
  FakeCloud& cloud = InstallFakeCloud();
  int answers = 0;
  DistributedPrefs::Init();
  for (const bool allowed : {false, true}) {
    DistributedPrefs::AskForPermission([&] { ++answers; });
    Global::SetBossKilled(1);
    // Nothing may reach the cloud while the question is open, whether it is the first time of
    // asking or comes after a refusal.
    EXPECT_TRUE(cloud.values.empty());
    cloud.answer(allowed);
  }
  Global::SetBossKilled(2);
  Global::SetGrenade(9);

  EXPECT_EQ(answers, 2);
  // Once allowed, BossKilled goes to the cloud and no longer to Preferences, which keeps the
  // earlier 1. Grenades are not sent to the cloud even then.
  EXPECT_THAT(cloud.values, testing::ElementsAre(testing::Pair("BossKilled", 2)));
  EXPECT_EQ(Preferences::GetInt("BossKilled"), 1);
  EXPECT_EQ(Preferences::GetInt("DiPre"), 3);
}

TEST(DistributedPrefs, KeepsOnlyAnotherDevicesSaveThatHasAMainEntry) {
  FakeCloud& cloud = InstallFakeCloud();
  // The test above ends with 3 here once permission is given, so Init starts out as already
  // allowed.
  Preferences::SetInt("DiPre", 3);
  DistributedPrefs::Init();
  // The first save is stored. The others are empty, broken, not an object, or without a real Main
  // entry, and must leave it in place, so the good one has to come first.
  for (const char* content : {R"({"Main":1})", "", "{", R"(["Main"])", R"({"Main":null})", "{}"}) {
    cloud.onChanged(content);
    EXPECT_EQ(Preferences::GetString("SaveConflict"), R"({"Main":1})") << content;
  }
}

}  // namespace
}  // namespace game
