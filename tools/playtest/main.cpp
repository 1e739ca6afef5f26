/*
 * Runs playtest commands, one a line, from a script or standard input, within a single session, so
 * that each line carries on from the last. A script stops with exit code 1 at its first failed
 * command; typed input goes on.
 */
#include <fstream>
#include <iostream>

#include "tools/playtest/driver/command.h"

namespace {

int Play(const host::Options& options) {
  const bool isScript = !options.script.empty();
  std::ifstream script(options.script);
  if (isScript && !script) throw std::runtime_error("cannot read " + options.script.string());

  playtest::Session session(options);
  for (std::string line; std::getline(isScript ? script : std::cin, line);) {
    const playtest::Answer answer = playtest::RunLine(session, line);
    if (answer.is_null()) continue;
    // Invalid UTF-8 is replaced rather than thrown on, and std::endl flushes so that a waiting
    // reader gets each answer at once.
    std::cout << answer.dump(-1, ' ', false, playtest::Answer::error_handler_t::replace)
              << std::endl;
    if (isScript && answer["ok"] == false) return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return host::RunProgram(host::Program::Playtest, argc, argv, playtest::DefaultOptions(), Play);
}
