/*
 * Runs the playtest program as a child process whose input, output and errors all share one socket
 * pair. Commands go out as lines and answers come back as lines, in order. An empty result from
 * ReadLine counts as the end of the stream, and so as the game's death.
 */
#include "tests/support/running_game.h"

#include <csignal>
#include <utility>

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/resources.h"

namespace support {

RunningGame::RunningGame(const std::filesystem::path& dataFolder,
                         std::vector<std::string> options) {
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
    throw std::runtime_error("cannot make a socket pair");
  socket_ = ends[0];

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The duplicates stay open in the child, while SOCK_CLOEXEC closes both original ends there.
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
    posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
  std::string program = platform::ProgramFolder() / "playtest";
  options.insert(options.begin(), "--data-dir=" + dataFolder.string());
  std::vector<char*> arguments = {program.data()};
  for (std::string& option : options) arguments.push_back(option.data());
  arguments.push_back(nullptr);
  const int error =
      posix_spawn(&process_, program.c_str(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // If this copy stayed open, reads would block after the game's death instead of ending.
  close(ends[1]);
  if (error) throw std::runtime_error("cannot start " + program);
}

RunningGame::~RunningGame() {
  Kill();
  close(socket_);
}

playtest::Answer RunningGame::Do(const std::string& command) {
  Send(command);
  const std::string line = ReadLine();
  if (!line.starts_with("{\"ok\":true")) throw std::runtime_error(command + " -> " + line);
  return playtest::Answer::parse(line);
}

void RunningGame::Send(const std::string& command) {
  const std::string line = command + '\n';
  send(socket_, line.data(), line.size(), MSG_NOSIGNAL);
}

int RunningGame::Kill() {
  // A kill aimed at process 0 would strike this program's own process group.
  if (!process_) return 0;
  kill(process_, SIGKILL);
  waitpid(std::exchange(process_, 0), nullptr, 0);
  // What the game wrote before it died is still in the socket.
  int answers = 0;
  while (!ReadLine().empty()) ++answers;
  return answers;
}

bool RunningGame::Answers() {
  if (!ReadLine().empty()) return true;
  waitpid(std::exchange(process_, 0), nullptr, 0);
  return false;
}

std::string RunningGame::ReadLine() {
  std::string line;
  // Byte by byte, so that nothing of the next answer is consumed.
  for (char c; read(socket_, &c, 1) == 1 && c != '\n';) line += c;
  return line;
}

}  // namespace support
