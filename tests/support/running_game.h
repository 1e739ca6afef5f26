#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

#include "tools/playtest/driver/command.h"

namespace support {

/// The playtest program in a process of its own, taking commands as they come.
class RunningGame {
 public:
  /// `options` are the playtest program's, beside the data folder.
  explicit RunningGame(const std::filesystem::path& dataFolder,
                       std::vector<std::string> options = {});
  RunningGame(const RunningGame&) = delete;
  RunningGame& operator=(const RunningGame&) = delete;
  ~RunningGame();

  /// Throws unless the answer is ok. A line on standard error is no answer, so it throws too.
  playtest::Answer Do(const std::string& command);
  /// Does not wait for the answer.
  void Send(const std::string& command);
  /// With SIGKILL. Returns how many answers had been given and not yet read.
  int Kill();
  /// Waits for the answer to what was sent. False if the game died first.
  bool Answers();

 private:
  std::string ReadLine();

  pid_t process_ = 0;
  int socket_ = -1;
};

}  // namespace support
