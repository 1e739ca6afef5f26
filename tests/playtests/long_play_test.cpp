#include <fmt/format.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include "engine/scene/scene.h"
#include "foundation/global.h"
#include "foundation/tables/mission_data.h"
#include "platform/preferences.h"
#include "tests/support/playthrough.h"

namespace game {
namespace {

constexpr const char* kMissions[] = {
    "2 boss hard",   "3 survive easy", "1 boss easy",  "12 kill medium",  "25 survive hard",
    "4 kill medium", "40 kill hard",   "55 kill easy", "70 survive easy", "85 kill medium"};

/// The sanitizers have an allocator of their own, and there this reads 0.
int64_t BytesInUse() {
  const auto heap = mallinfo2();
  return int64_t(heap.uordblks + heap.hblkhd);
}

/// Assets stay loaded once used, so every lap has to be played on the same maps.
void LeaveOnlyMap(int map) {
  for (int other = 0; other < std::ssize(MissionData::MissionScenes); ++other)
    platform::Preferences::SetInt(fmt::format("Scene{}", other), other != map);
}

/// The services' timers come and go, so each number is the lowest of a minute.
playtest::Answer LowestCensus(support::Playthrough& game) {
  playtest::Answer lowest = game.Do("wait 1\ncensus");
  for (int second = 1; second < 60; ++second) {
    const playtest::Answer now = game.Do("wait 1\ncensus");
    for (const auto& [name, count] : now.items()) lowest[name] = std::min(lowest[name], count);
  }
  return lowest;
}

TEST(LongPlay, LeavesNothingBehind) {
  const int missions = support::TrialLength("CORBASK_MISSIONS", 6);
  const int lap = std::min<int>(std::size(kMissions), missions / 2);
  support::Playthrough game;
  game.Do(support::SaveScript("finished"));

  // A lap ends in an empty scene, where all that can be counted is what outlives scenes.
  engine::RegisterScene("Empty", [] {});
  const auto playLap = [&] {
    for (int mission = 0; mission < lap; ++mission) {
      game.Do("menu");
      Global::SetSoftBalance(900000);
      LeaveOnlyMap(mission);
      game.Do(fmt::format("mission {}\nfight\nback\nuntil scene Menu3.0", kMissions[mission]));
    }
    game.Do("menu");
    engine::LoadScene("Empty");
    const playtest::Answer census = LowestCensus(game);
    engine::LoadScene("Menu3.0");
    return census;
  };
  const playtest::Answer census = playLap();
  const int64_t bytes = BytesInUse();
  for (int played = lap; played < missions; played += lap)
    ASSERT_EQ(playLap(), census) << "after " << played + lap << " missions";

  fmt::print("{} bytes after {} missions, {} after {}; {}\n", bytes, lap, BytesInUse(), missions,
             census.dump());
  // Room for a sound or a picture that the first lap happened not to use.
  constexpr int64_t kSlack = 1024 * 1024;
  EXPECT_LE(BytesInUse(), bytes + kSlack);
}

}  // namespace
}  // namespace game
