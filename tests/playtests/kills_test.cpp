#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "foundation/tables/gun_data.h"
#include "platform/save/save_file.h"
#include "tests/support/playthrough.h"
#include "tests/support/running_game.h"

namespace {

using platform::TemporaryFolder;
using support::RunningGame;
using Clock = std::chrono::steady_clock;
using Values = std::map<std::string, playtest::Answer>;

/// The one that the save has in hand.
constexpr int kGun = 4;

Values Ask(RunningGame& game, const std::set<std::string>& keys) {
  Values values;
  for (const std::string& key : keys)
    values[key] = game.Do(fmt::format("pref \"{}\"", key))["value"];
  return values;
}

/// The same commands always play the same game, so one undisturbed run tells what every killed one
/// must have kept.
class Kills : public testing::Test {
 protected:
  struct Step {
    std::string command;
    Clock::duration length;
    Values after;
  };

  static void Prepare(RunningGame& game) {
    std::istringstream lines(support::SaveScript("middle"));
    for (std::string line; std::getline(lines, line);) {
      if (line.starts_with("pref")) game.Do(line);
    }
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
  }

  /// The steps from `first` up to `end` that save something.
  std::vector<size_t> SavingSteps(size_t first, size_t end) const {
    std::vector<size_t> saving;
    for (size_t step = first; step < end; ++step) {
      if (steps_[step].after != steps_[step - 1].after) saving.push_back(step);
    }
    return saving;
  }

  void KillDuring(size_t step, float share) {
    SCOPED_TRACE(fmt::format("killed in step {}: {}", step, steps_[step].command));
    const TemporaryFolder folder;
    RunningGame game(folder.Path());
    Prepare(game);
    for (size_t done = 0; done < step; ++done) game.Do(steps_[done].command);
    game.Send(steps_[step].command);
    std::this_thread::sleep_for(steps_[step].length * share);
    const bool hadFinished = game.Kill() > 0;
    cutShort_ += !hadFinished;

    RunningGame restarted(folder.Path());
    Values found = Ask(restarted, keys_);
    Values before = steps_[step - 1].after;
    for (const auto& [key, after] : steps_[step].after) {
      if (hadFinished || before[key] == after) {
        EXPECT_EQ(found[key], after) << key;
      } else if (before[key].is_number_integer() && key.find("Ammo") == key.npos) {
        // Silver goes both ways in a fight: kills earn it and clips cost it.
        const bool isFought =
            steps_[step].command.starts_with("fight") && key.find("NormalCoins") != key.npos;
        const int clip = isFought ? game::GunData::GetGunAmmmoCost(kGun) : 0;
        const int least = std::min(before[key], after).get<int>() - clip;
        const int most = std::max(before[key], after).get<int>() + clip;
        EXPECT_TRUE(found[key] >= least && found[key] <= most) << key << " is " << found[key];
      }
    }
    restarted.Do("menu");
  }

  TemporaryFolder folder_;
  RunningGame undisturbed_{folder_.Path()};
  std::set<std::string> keys_;
  std::vector<Step> steps_;
  int cutShort_ = 0;
};

TEST_F(Kills, WhileShoppingFightingOrBeingPaidLoseNothingSaved) {
  Prepare(undisturbed_);
  Record("tap CloseRewardPaneButton");
  Record("wait 1.2");
  const size_t shopping = steps_.size();
  RecordShopping();
  const size_t fighting = steps_.size();
  Record("mission 2 kill easy");
  while (Record("fight 2")["result"] == "running") ASSERT_LT(steps_.size(), 200);
  Record("back");
  Record("menu");
  const auto isPaid = [](const Step& step) { return step.after.contains("MissionDone"); };
  const size_t payout = std::ranges::find_if(steps_, isPaid) - steps_.begin();

  const std::vector<size_t> phases[] = {SavingSteps(shopping, fighting),
                                        SavingSteps(fighting, payout),
                                        SavingSteps(payout, steps_.size())};
  for (const auto& phase : phases) ASSERT_FALSE(phase.empty());
  engine::Random random;
  const int kills = support::TrialLength("CORBASK_KILLS", 3);
  for (int kill = 0; kill < kills; ++kill) {
    const size_t step = random.Pick(phases[kill % std::size(phases)]);
    KillDuring(step, random.Value());
  }
  fmt::print("{} kills, {} of them in the middle of a command; {} keys\n", kills, cutShort_,
             keys_.size());
}

}  // namespace
