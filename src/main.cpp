/*
 * Runs the windowed game with a fresh random seed, and fills in the default data folder when the
 * command line names none.
 */
#include <random>

#include "host/options.h"
#include "host/windowed_game.h"
#include "platform/data_folder.h"

int main(int argc, char** argv) {
  const host::Options defaults{.seed = std::random_device()()};
  return host::RunProgram(host::Program::Game, argc, argv, defaults, [](host::Options options) {
    if (options.dataFolder.empty()) options.dataFolder = platform::DataFolder::Default();
    host::WindowedGame(options).Run();
    return 0;
  });
}
