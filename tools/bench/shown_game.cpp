#include "tools/bench/shown_game.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "engine/core/screen.h"
#include "tools/playtest/driver/command.h"

namespace bench {

bool& ShownGame::FullSize() {
  static bool fullSize = false;
  return fullSize;
}

namespace {

host::Options Options() {
  host::Options options = playtest::DefaultOptions();
  options.fullSize = ShownGame::FullSize();
  return options;
}

}  // namespace

ShownGame::ShownGame() : session_(Options()) {
  Do("pref TutorialDone 1");
  Do("pref vandrupel 1");
}

void ShownGame::Do(const std::string& line) {
  const playtest::Answer answer = playtest::RunLine(session_, line);
  if (answer["ok"] != true) throw std::runtime_error(line + ": " + answer.dump());
}

double ThreadStopwatch::Now() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double PixelThreadsMilliseconds() { return ThreadsMilliseconds("llvmpipe"); }

double ThreadsMilliseconds(std::string_view name) {
  double ticks = 0;
  for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task")) {
    std::string comm, stat;
    std::getline(std::ifstream(thread.path() / "comm"), comm);
    if (!comm.starts_with(name)) continue;
    std::getline(std::ifstream(thread.path() / "stat"), stat);
    // After the name in brackets, the fields from the third on; the 14th and 15th are the ticks
    // spent in the program and in the kernel. A thread that has just ended has none.
    const size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos) continue;
    std::istringstream fields(stat.substr(nameEnd + 1));
    std::string field;
    for (int number = 3; number <= 15 && fields >> field; ++number) {
      if (number >= 14) ticks += std::stod(field);
    }
  }
  return ticks * 1e3 / double(sysconf(_SC_CLK_TCK));
}

ShownGame::Frame ShownGame::Show() {
  const Stopwatch watch;
  session_.Step();
  double update = watch.Milliseconds();
  engine::Graphics& graphics = session_.Graphics();
  const float scale = graphics.WorldScale();
  const ThreadStopwatch sending;
  const auto stats = graphics.Draw(engine::screen::Width(), engine::screen::Height());
  const double sent = sending.Milliseconds();
  graphics.Finish();
  const double draw = watch.Milliseconds() - update;
  // Heard once it is shown, as in the window.
  const Stopwatch following;
  audio_.Follow();
  update += following.Milliseconds();
  graphics.Record(update + draw);
  return {update, draw, sent, stats, scale};
}

void ShownGame::ShowFrames(int count) {
  for (int i = 0; i < count; ++i) Show();
}

void ShownGame::ReachMenu() {
  ShowFrames(2);
  Do("menu");
  // No player leaves the menu before it has been drawn.
  ShowFrames(30);
}

}  // namespace bench
