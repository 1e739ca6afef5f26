/*
 * Runs the programs as shell commands and checks their exit status and what they print. Commands
 * reach playtest as a script file, by redirected input or through a pipe, and the answers come
 * back as text. The listing and script checks compare the whole output, so one extra line fails
 * them.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/files.h"
#include "tests/support/commands.h"

namespace {

using support::Outcome;
using support::RunCommand;
using testing::HasSubstr;

TEST(Programs, RefuseBadInputInOneLine) {
  // Each command goes with a word its complaint must hold. The empty input keeps playtest from
  // waiting for commands.
  const std::pair<std::string, std::string> cases[] = {
      {"corbask", "no display"},
      {"corbask --fly", "--fly"},
      {"corbask --size 12x", "--size"},
      {"playtest --data-dir /proc/corbask </dev/null", "/proc/corbask"},
      {"playtest --clock noon </dev/null", "clock"},
      {"playtest /no/such/script", "/no/such/script"}};
  for (const auto& [command, complaint] : cases) {
    const Outcome outcome = RunCommand(command);
    EXPECT_NE(outcome.status, 0) << command;
    EXPECT_THAT(outcome.said, HasSubstr(complaint));
    EXPECT_EQ(std::ranges::count(outcome.said, '\n'), 1) << outcome.said;
  }
}

TEST(Programs, TheBenchmarksAreListedWithoutBeingRun) {
  for (const std::string flag : {"--benchmark_list_tests", "--benchmark_list_tests=true"}) {
    const Outcome outcome = RunCommand("bench --benchmark_filter='^Save' " + flag);
    EXPECT_EQ(outcome.status, 0) << flag;
    EXPECT_EQ(outcome.said, "Save/real_time\nSaveWithNoChange\n") << flag;
  }
}

TEST(Programs, AScriptStopsAtItsFirstFailureAndStandardInputGoesOn) {
  const platform::TemporaryFolder folder;
  const std::string script = folder.Path() / "script";
  // The comment and the blank line print nothing; expect fails, and the last command reads the
  // value back.
  platform::WriteFile(script,
                      "pref Name \"two words\"  # a comment\n\nexpect Name other\npref Name\n");
  const std::string stored = "{\"ok\":true,\"value\":\"two words\"}\n";
  const std::string refused = "{\"ok\":false,\"error\":\"Name is \\\"two words\\\"\"}\n";

  const Outcome asScript = RunCommand("playtest " + script);
  EXPECT_EQ(asScript.status, 1);
  EXPECT_EQ(asScript.said, stored + refused);
  const Outcome asInput = RunCommand("playtest <" + script);
  // Reading on after a failure also means that the failure doesn't show in the exit status.
  EXPECT_EQ(asInput.status, 0);
  EXPECT_EQ(asInput.said, stored + refused + stored);
}

TEST(Programs, TheSameSeedGivesTheSameGameDrawnAndHeardOrNot) {
  const auto play = [](int seed, const std::string& fourFrames) {
    // Keeps the last two answers, of find and state, so the answers to the swapped commands don't
    // enter the comparison.
    return RunCommand(fmt::format("printf '%s\\n' 'pref TutorialDone 1' 'pref PrimaryWeapon 2' "
                                  "'mission 8 kill easy' 'fight 25' {} "
                                  "'fight 3' 'find EnemyController' state | playtest --size "
                                  "640x480 --seed {} | tail -n 2",
                                  fourFrames, seed))
        .said;
  };
  const std::string unseen = play(5, "'wait 0.06'");
  // Without this, two equal error messages would pass as equal games.
  ASSERT_THAT(unseen, HasSubstr("position"));
  EXPECT_EQ(play(5, "'profile 2' 'listen 0.03'"), unseen);
  EXPECT_NE(play(6, "'wait 0.06'"), unseen);
}

}  // namespace
