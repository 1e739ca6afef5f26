#pragma once

#include <string>

namespace support {

struct Outcome {
  int status;
  /// Standard output and errors together.
  std::string said;
};

/// Runs a shell command with no display, in the root folder and with our programs on its path.
Outcome RunCommand(const std::string& command);

}  // namespace support
