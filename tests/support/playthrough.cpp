/*
 * Feeds scripts to the playtest driver, either line by line in this process or as a file given to
 * a separate playtest program. Both ways hand back the last answer and throw on a failed command.
 */
#include "tests/support/playthrough.h"

#include <cstdlib>
#include <sstream>

#include <fmt/format.h>

#include "platform/resources.h"

namespace support {

playtest::Answer Playthrough::Do(const std::string& script) {
  std::istringstream lines(script);
  playtest::Answer last;
  for (std::string line; std::getline(lines, line);) {
    playtest::Answer answer = playtest::RunLine(session, line);
    // A line without an answer is passed over and leaves the previous answer as the last.
    if (answer.is_null()) continue;
    if (answer["ok"] == false) throw std::runtime_error(line + " -> " + answer.dump());
    last = std::move(answer);
  }
  return last;
}

bool Playthrough::Can(const std::string& line) { return playtest::RunLine(session, line)["ok"]; }

playtest::Answer PlayInNewProcess(const std::string& arguments, const std::string& script) {
  const platform::TemporaryFolder folder;
  platform::WriteFile(folder.Path() / "script", script);
  const std::string command =
      fmt::format("'{0}/playtest' {1} '{2}/script' >'{2}/answers'",
                  platform::ProgramFolder().string(), arguments, folder.Path().string());
  const int status = std::system(command.c_str());

  std::istringstream answers(platform::ReadFile(folder.Path() / "answers").value_or(""));
  std::string last;
  int count = 0;
  for (std::string line; std::getline(answers, line); ++count) last = line;
  // The program's exit status tells of the failure; the number of answers and the last of them
  // show how far it came.
  if (status != 0) throw std::runtime_error(fmt::format("command {} -> {}", count, last));
  return playtest::Answer::parse(last);
}

std::string SaveScript(const std::string& name) {
  // The canonical path resolves links first, so the parent is that of the real resources folder,
  // even if the programs reach it through a link.
  const auto root = std::filesystem::canonical(platform::ProgramFolder() / "resources") / "..";
  return platform::ReadFile(root / "tools/playtest/saves" / (name + ".txt")).value();
}

int TrialLength(const char* variable, int usual) {
  const char* asked = std::getenv(variable);
  return asked ? std::stoi(asked) : usual;
}

}  // namespace support
