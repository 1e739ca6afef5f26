#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "foundation/tables/gun_data.h"
#include "platform/save/save_file.h"
#include "tests/support/playthrough.h"
#include "tests/support/rater_setup.h"
#include "tests/support/running_game.h"

namespace {

using platform::TemporaryFolder;
using support::RunningGame;
using Clock = std::chrono::steady_clock;
using Values = std::map<std::string, playtest::Answer>;

/// The one that the save has in hand.
constexpr int kGun = 4;
const std::string kSilver = "com.tallowmere.corbask.currencies.NormalCoins.balance";
const std::string kGold = "com.tallowmere.corbask.currencies.GoldCoins.balance";

/// Values that change together, in one commit: a game killed at any moment must have kept all of
/// those that a step changed as they were before it, or all as they were after it.
const std::vector<std::set<std::string>> kTogether = {
    // A mission's outcome and all that it pays.
    {"MissionDone", "MissionCDone", "MissionBDone", "MissionADone", "MissionSDone", "MissionDDone",
     "LastGameStatus", "TotalGameCounter", "HealthLeft", "RewardNormal", "RewardGold", "PlayerExp",
     "PlayerLevel", kSilver, kGold, "Armor"},
    // A price and what it buys.
    {kGold, "Grenade", "Medkit"},
    {kSilver, "Armor"},
    {kGold, "Mercenary3IsBought"},
    // A pack, and on the first one its bonus.
    {kGold, kSilver, "FirstPurchaseBonusReward", "PurchaseCounter", "NoAds", "Grenade", "Medkit",
     "BoostDOUBLE_FATALAmount", "BoostFIRE_RATE_UPAmount", "BoostPOWER_UPAmount",
     "BoostDOUBLE_CASHAmount", "BoostDOUBLE_EXPERIENCEAmount"},
    // The level-up reward, and its popup counted as handed out.
    {"LvlShowPopup", kSilver, kGold, "BoostDOUBLE_FATALAmount"},
};

Values Ask(RunningGame& game, const std::set<std::string>& keys) {
  Values values;
  for (const std::string& key : keys)
    values[key] = game.Do(fmt::format("pref \"{}\"", key))["value"];
  return values;
}

/// Online, as the bank sells only with a connection.
class Game : public RunningGame {
 public:
  explicit Game(const std::filesystem::path& folder) : RunningGame(folder, {"--network=wifi"}) {}
};

/// The same commands always play the same game, so one undisturbed run tells what every killed one
/// must have kept.
class Kills : public testing::Test {
 protected:
  struct Step {
    std::string command;
    Clock::duration length;
    Values after;
  };

  static void Prepare(Game& game) {
    std::istringstream lines(support::SaveScript("middle"));
    for (std::string line; std::getline(lines, line);) {
      if (line.starts_with("pref")) game.Do(line);
    }
    // Worn armour to repair, and a level that the mission's experience completes.
    game.Do("pref Armor 10");
    game.Do("pref PlayerExp 4245");
    game.Do("menu");
    game.Do("wait 1.5");
  }

  playtest::Answer Record(const std::string& command) {
    const auto start = Clock::now();
    const playtest::Answer answer = undisturbed_.Do(command);
    const auto length = Clock::now() - start;
    const auto saved = platform::SaveFile::Read(folder_.Path() / "save.db").value();
    for (const auto& [key, value] : saved) keys_.insert(key);
    steps_.push_back({command, length, Ask(undisturbed_, keys_)});
    return answer;
  }

  void RecordShopping() {
    for (const char* command : {"tap GoToShopButton 1", "wait 1.1", "tap-text Items", "wait 0.6"}) {
      Record(command);
    }
    for (const char* row : {"tap ShopItem 1", "tap ShopItem 2"}) {
      for (const char* command : {row, "wait 0.6", "tap Button1", "wait 1.6"}) Record(command);
    }
    // The first pack, with its bonus, whose gold then enlists a mercenary early.
    for (const char* command : {"tap-text Bank", "wait 0.6"}) Record(command);
    RecordPurchase("tap BankItem 0");
    for (const char* command : {"wait 1.6", "escape", "wait 1.1", "tap-text Mercenary", "wait 1.1",
                                "tap MercenaryPhoto 2", "tap MercenaryGoldUnlock", "wait 0.6"}) {
      Record(command);
    }
    RecordPurchase("tap Button1");
    Record("wait 1.6");
  }

  void RecordEquipping() {
    for (const char* command : {"escape", "wait 1.1", "tap ButtonPlay", "tap MissionOnMapv2",
                                "wait 1.1", "tap-text Play", "wait 1.7"}) {
      Record(command);
    }
    for (const char* purchase : {"tap ArmorRepair", "tap BuyOneGrenade"}) {
      for (const char* command : {purchase, "wait 0.6", "tap Button1", "wait 1.6"}) Record(command);
    }
  }

  /// The steps from `first` up to `end` that save something.
  std::vector<size_t> SavingSteps(size_t first, size_t end) const {
    std::vector<size_t> saving;
    for (size_t step = first; step < end; ++step) {
      if (steps_[step].after != steps_[step - 1].after) saving.push_back(step);
    }
    return saving;
  }

  void RecordAll() {
    Prepare(undisturbed_);
    Record("tap CloseRewardPaneButton");
    Record("wait 1.2");
    shopping_ = steps_.size();
    RecordShopping();
    equipping_ = steps_.size();
    RecordEquipping();
    fighting_ = steps_.size();
    Record("mission 2 kill easy");
    for (int fight = 0; fight < 20; ++fight) Record("fight 2");
    RecordBuyingInBattle();
    while (Record("fight 2")["result"] == "running") ASSERT_LT(steps_.size(), 200);
    Record("back");
    paidOff_ = steps_.size() - 1;
    Record("menu");
    const auto isPaid = [](const Step& step) { return step.after.contains("MissionDone"); };
    payout_ = std::ranges::find_if(steps_, isPaid) - steps_.begin();
    ASSERT_LT(payout_, steps_.size());
  }

  /// With no silver for a clip, a pack from the panel that this opens; then, once the player is
  /// down, a revive.
  void RecordBuyingInBattle() {
    for (const std::string& command :
         {fmt::format("pref {} 0", kSilver), std::string("tap-text \"Buy clip\""),
          std::string("wait 0.5")}) {
      Record(command);
    }
    battlePack_ = steps_.size();
    RecordPurchase("tap SinglePurchaseItem 0");
    for (const char* command : {"wait 1", "tap CloseShop", "until has ReviveOk 120"}) {
      Record(command);
    }
    RecordPurchase("tap ReviveOk");
    Record("wait 1");
  }

  /// A step that has to store what it buys, lest the trial miss what it came for.
  void RecordPurchase(const std::string& command) {
    purchases_.push_back(steps_.size());
    Record(command);
    EXPECT_NE(steps_.back().after, steps_[steps_.size() - 2].after) << command << " bought nothing";
  }

  /// Values written a little at a time on purpose, which may be found anywhere on their way.
  bool IsCountedAsItGoes(const std::string& key, size_t step) const {
    // Up to the win, kills earn silver and experience at once, and clips cost silver, in every step
    // but the pack's, whose panel holds the fight still.
    const bool isFight = step > fighting_ && step <= payout_ && step != battlePack_;
    if (isFight && (key == kSilver || key.starts_with("PlayerExp") || key == "PlayerLevel" ||
                    key == "ExpToLvlUp" || key.starts_with("Level_"))) {
      return true;
    }
    // The result screen records each medal as it shows it.
    return key.find("Ammo") != key.npos || key == "FMissionRank";
  }

  void Replay(Game& game, size_t step) {
    Prepare(game);
    for (size_t done = 0; done < step; ++done) game.Do(steps_[done].command);
  }

  void KillDuring(size_t step, float share) {
    SCOPED_TRACE(fmt::format("killed in step {}: {}", step, steps_[step].command));
    const TemporaryFolder folder;
    Game game(folder.Path());
    Replay(game, step);
    game.Send(steps_[step].command);
    std::this_thread::sleep_for(steps_[step].length * share);
    const bool hadFinished = game.Kill() > 0;
    cutShort_ += !hadFinished;
    Check(folder.Path(), step, hadFinished);
  }

  /// Returns whether the game died before the step's command was done.
  bool KillAtCommit(size_t step, int commit) {
    SCOPED_TRACE(
        fmt::format("killed at commit {} of step {}: {}", commit, step, steps_[step].command));
    const TemporaryFolder folder;
    Game game(folder.Path());
    Replay(game, step);
    game.Do(fmt::format("die-after-commits {}", commit));
    game.Send(steps_[step].command);
    const bool hadFinished = game.Answers();
    game.Kill();
    if (!hadFinished) Check(folder.Path(), step, false);
    return !hadFinished;
  }

  void Check(const std::filesystem::path& folder, size_t step, bool hadFinished) {
    Game restarted(folder);
    Values found = Ask(restarted, keys_);
    Values before = steps_[step - 1].after;
    std::set<std::string> kept, lost;
    for (const auto& [key, after] : steps_[step].after) {
      if (hadFinished || before[key] == after) {
        EXPECT_EQ(found[key], after) << key;
      } else if (!before[key].is_number_integer()) {
        continue;
      } else if (IsCountedAsItGoes(key, step)) {
        const int clip = key == kSilver ? game::GunData::GetGunAmmmoCost(kGun) : 0;
        const int least = std::min(before[key], after).get<int>() - clip;
        const int most = std::max(before[key], after).get<int>() + clip;
        EXPECT_TRUE(found[key] >= least && found[key] <= most) << key << " is " << found[key];
      } else if (found[key] == after) {
        kept.insert(key);
      } else {
        // Stored whole, or not yet.
        EXPECT_EQ(found[key], before[key]) << key << " was " << before[key] << ", then " << after;
        lost.insert(key);
      }
    }
    for (const auto& together : kTogether) ExpectWhole(kept, lost, together);
    if (step >= payout_ && step <= paidOff_ && !hadFinished) ExpectWholePayout(found, step);
    restarted.Do("menu");
  }

  static void ExpectWhole(const std::set<std::string>& kept, const std::set<std::string>& lost,
                          const std::set<std::string>& together) {
    const auto isIn = [&](const std::string& key) { return together.contains(key); };
    std::vector<std::string> keptHere, lostHere;
    std::ranges::copy_if(kept, std::back_inserter(keptHere), isIn);
    std::ranges::copy_if(lost, std::back_inserter(lostHere), isIn);
    EXPECT_TRUE(keptHere.empty() || lostHere.empty())
        << fmt::format("kept {} but not {}", fmt::join(keptHere, ", "), fmt::join(lostHere, ", "));
  }

  /// The outcome and its pay may be split over steps, as the fight and the result screen go, but
  /// they are one commit all the same.
  void ExpectWholePayout(Values& found, size_t step) {
    Values before = steps_[payout_ - 1].after;
    Values after = steps_[paidOff_].after;
    std::set<std::string> kept, lost;
    for (const std::string& key : kTogether.front()) {
      if (before[key] == after[key] || IsCountedAsItGoes(key, step)) continue;
      if (found[key] == after[key]) {
        kept.insert(key);
      } else {
        EXPECT_EQ(found[key], before[key])
            << key << " was " << before[key] << ", then " << after[key] << " once paid";
        lost.insert(key);
      }
    }
    ExpectWhole(kept, lost, kTogether.front());
  }

  TemporaryFolder folder_;
  Game undisturbed_{folder_.Path()};
  std::set<std::string> keys_;
  std::vector<Step> steps_;
  size_t shopping_ = 0, equipping_ = 0, fighting_ = 0, payout_ = 0;
  /// The steps that buy something, in the menu and in the fight.
  std::vector<size_t> purchases_;
  /// The last step before the menu, once the result screen has done.
  size_t paidOff_ = 0;
  /// The pack bought in the fight.
  size_t battlePack_ = 0;
  int cutShort_ = 0;
};

TEST_F(Kills, WhileShoppingFightingOrBeingPaidLoseNothingSaved) {
  RecordAll();
  const std::vector<size_t> phases[] = {
      SavingSteps(shopping_, equipping_), SavingSteps(equipping_, fighting_),
      SavingSteps(fighting_, payout_), SavingSteps(payout_, steps_.size())};
  for (const auto& phase : phases) ASSERT_FALSE(phase.empty());
  engine::Random random;
  const int kills = support::TrialLength("CORBASK_KILLS", 4);
  for (int kill = 0; kill < kills; ++kill) {
    const size_t step = random.Pick(phases[kill % std::size(phases)]);
    KillDuring(step, random.Value());
  }
  fmt::print("{} kills, {} of them in the middle of a command; {} keys\n", kills, cutShort_,
             keys_.size());
}

// The moments that matter are between two commits, far too short to hit by chance.
TEST_F(Kills, AfterEachCommitOfAPurchaseOrAPayoutFindItWholeOrNotAtAll) {
  RecordAll();
  std::set<size_t> steps(purchases_.begin(), purchases_.end());
  std::ranges::copy(SavingSteps(shopping_, fighting_), std::inserter(steps, steps.end()));
  std::ranges::copy(SavingSteps(payout_, steps_.size()), std::inserter(steps, steps.end()));
  int kills = 0;
  for (const size_t step : steps) {
    // Filling the armour one point a frame took sixty.
    for (int commit = 1; commit <= 80 && KillAtCommit(step, commit); ++commit) ++kills;
  }
  EXPECT_GE(kills, int(steps.size()));
  fmt::print("{} kills at {} steps\n", kills, steps.size());
}

// The rating prompt is off as shipped. These settings open it, with a reward, as the menu starts.
TEST(KillsAfterTheRatingReward, FindItWholeOrNotAtAll) {
  const support::ParameterOverlay overlay(support::RaterSettings({{"apprater_config_url", ""},
                                                                  {"apprater_kind", "1"},
                                                                  {"apprater_reward_soft", "100"},
                                                                  {"apprater_reward_hard", "5"}}));
  const std::vector<std::string> options = {"--network=wifi",
                                            "--resources=" + overlay.Path().string()};
  const std::set<std::string> paid = {kSilver, kGold};
  const auto openPrompt = [](RunningGame& game) {
    std::istringstream lines(support::SaveScript("middle") +
                             "pref LastTakenDailyReward \"2026-03-02 00:00:00\"\nmenu\nwait 1\n"
                             "tap-text \"Rate now\"\nwait 1.1");
    for (std::string line; std::getline(lines, line);) {
      if (!line.empty() && !line.starts_with('#')) game.Do(line);
    }
  };

  Values before, after;
  {
    const TemporaryFolder folder;
    RunningGame game(folder.Path(), options);
    openPrompt(game);
    before = Ask(game, paid);
    game.Do("tap-text Claim");
    after = Ask(game, paid);
  }
  ASSERT_NE(before[kSilver], after[kSilver]);
  ASSERT_NE(before[kGold], after[kGold]);

  int kills = 0;
  for (bool died = true; died; kills += died) {
    SCOPED_TRACE(fmt::format("killed at commit {} of the claim", kills + 1));
    const TemporaryFolder folder;
    {
      RunningGame game(folder.Path(), options);
      openPrompt(game);
      game.Do(fmt::format("die-after-commits {}", kills + 1));
      game.Send("tap-text Claim");
      died = !game.Answers();
    }
    RunningGame restarted(folder.Path(), options);
    const Values found = Ask(restarted, paid);
    EXPECT_TRUE(found == before || found == after)
        << fmt::format("silver {} and gold {}", found.at(kSilver).dump(), found.at(kGold).dump());
  }
  EXPECT_GT(kills, 0);
}

}  // namespace
