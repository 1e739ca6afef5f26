#pragma once

#include <string>

#include "tools/playtest/driver/command.h"

namespace support {

/// The whole game, played in this process with the playtest driver's commands. Between commands a
/// test may look at the game's own classes.
class Playthrough {
 public:
  explicit Playthrough(const host::Options& options = playtest::DefaultOptions())
      : session(options) {}

  /// Runs a command a line and returns the last answer. One that is not ok ends the test.
  playtest::Answer Do(const std::string& script);
  /// Whether a command is ok.
  bool Can(const std::string& line);

  playtest::Session session;
};

/// Plays `script` in a process of its own, as another start of the app, and returns the last
/// answer. `arguments` are the playtest program's. A command that is not ok ends the test.
playtest::Answer PlayInNewProcess(const std::string& arguments, const std::string& script);

/// The `pref` lines of a save in tools/playtest/saves.
std::string SaveScript(const std::string& name);

/// `usual`, unless that environment variable asks for a longer trial.
int TrialLength(const char* variable, int usual);

}  // namespace support
