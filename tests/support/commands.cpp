/*
 * Runs a command through the shell and collects its exit status and all that it prints.
 */
#include "tests/support/commands.h"

#include <cstdio>

#include <fmt/format.h>
#include <sys/wait.h>

#include "platform/resources.h"

namespace support {

Outcome RunCommand(const std::string& command) {
  // The parentheses make the redirection cover the whole command, even several joined by
  // semicolons.
  const std::string line =
      fmt::format("cd /; unset DISPLAY WAYLAND_DISPLAY; PATH='{}':$PATH; ({}) 2>&1",
                  platform::ProgramFolder().string(), command);
  FILE* pipe = popen(line.c_str(), "r");
  std::string said;
  for (int c; (c = std::fgetc(pipe)) != EOF;) said += char(c);
  const int status = pclose(pipe);
  return {WEXITSTATUS(status), said};
}

}  // namespace support
