#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/system.h"

namespace host {

struct Options {
  /// Empty for the program's own default.
  std::filesystem::path dataFolder;
  std::filesystem::path resources;
  int width = 1280;
  int height = 720;
  /// With none, the system is asked.
  std::optional<platform::Reachability> network;
  bool editor = false;
  /// Draws the world at the window's full size, however long frames take.
  bool fullSize = false;
  /// Sends the still scenery from a second thread beside the frame's, without a graphics card.
  bool twoSenders = false;
  uint64_t seed = 1;
  /// The playtest bot's seconds between seeing and acting, and the fastest that its aim turns, in
  /// degrees a second; zero for no limit.
  double reaction = 0.25;
  float turn = 0;
  /// The local time at the start, from which the calendar follows the frames. Empty for the real
  /// one.
  std::string clock;
  std::filesystem::path script;
};

enum class Program { Game, Playtest };

/// Reads the command line over `defaults` and calls `run`. Returns the exit status, after saying in
/// one line what was wrong with the options or what `run` threw.
int RunProgram(Program program, int argc, char** argv, Options defaults,
               const std::function<int(const Options&)>& run);

}  // namespace host
