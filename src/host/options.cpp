/*
 * Declares the command line, parses it over the caller's defaults and turns failures into exit
 * statuses. The options are bound to fields of one Options object, which RunProgram owns and hands
 * to the caller's function once parsing succeeds. A field whose option is not given keeps its
 * default. The game and the playtest share the first group of options, and the second is for the
 * playtest alone.
 */
#include "host/options.h"

#include <cstdio>
#include <map>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace host {
namespace {

constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 8192;

// One map both checks the name and translates it, so a network added here is accepted at once.
const std::map<std::string, platform::Reachability> kNetworks{
    {"none", platform::Reachability::None},
    {"wifi", platform::Reachability::Wifi},
    {"carrier", platform::Reachability::Carrier}};

void ReadSize(const std::string& text, Options& options) {
  char rest;
  // The trailing %c catches leftovers: "1280x720" reads 2 items, but "1280x720p" reads 3 and is
  // refused. Five characters a number at most keep the values within an int.
  const int read = std::sscanf(text.c_str(), "%5dx%5d%c", &options.width, &options.height, &rest);
  // Sorting the sides lets an upright 720x1280 pass as well as 1280x720, while 200x720 fails on
  // its shorter side.
  const auto [shorter, longer] = std::minmax(options.width, options.height);
  if (read != 2 || shorter < kSmallestSide || longer > kLargestSide) {
    throw CLI::ValidationError("--size", fmt::format("give it as 1280x720, each side from {} to {}",
                                                     kSmallestSide, kLargestSide));
  }
}

void AddGameOptions(CLI::App& cli, Options& options) {
  const auto setSize = [&](const std::string& text) { ReadSize(text, options); };
  // The membership check below runs first, so at() meets only names that the map holds.
  const auto setNetwork = [&](const std::string& name) { options.network = kNetworks.at(name); };
  cli.add_option("--data-dir", options.dataFolder, "Where progress is kept")->type_name("DIR");
  cli.add_option("--resources", options.resources, "Files here win over the built-in resources")
      ->type_name("DIR");
  cli.add_option_function<std::string>("--size", setSize, "The screen (1280x720)")
      ->type_name("WxH");
  cli.add_option_function<std::string>("--network", setNetwork, "Pretend that the network is this")
      ->check(CLI::IsMember(kNetworks));
  cli.add_flag("--editor", options.editor, "Run as the editor, with mock advertisements");
  cli.add_flag("--full-size", options.fullSize,
               "Draw the world at full size even when frames run long without a graphics card");
  cli.add_flag("--two-senders", options.twoSenders,
               "Send the still scenery from a second thread beside the rest, without a graphics "
               "card");
}

void AddPlaytestOptions(CLI::App& cli, Options& options) {
  cli.add_option("--seed", options.seed, "The random seed")->capture_default_str();
  cli.add_option("--reaction", options.reaction, "The bot's seconds between seeing and acting")
      ->type_name("SECONDS")
      ->check(CLI::Range(0.0, 5.0))
      ->capture_default_str();
  cli.add_option("--turn", options.turn,
                 "The fastest that the bot's aim turns, in degrees a second; 0 for no limit")
      ->type_name("DEGREES")
      ->check(CLI::Range(0.f, 10000.f))
      ->capture_default_str();
  cli.add_option("--clock", options.clock, "The local time at the start")->capture_default_str();
  cli.add_option("script", options.script, "Commands to run, in place of standard input")
      ->type_name("FILE");
}

}  // namespace

int RunProgram(Program program, int argc, char** argv, Options options,
               const std::function<int(const Options&)>& run) {
  const bool isGame = program == Program::Game;
  CLI::App cli(isGame ? "Corbask: hold the rear wagon against the dead."
                      : "Plays Corbask without a window. The commands are in docs/playtest.md.",
               isGame ? "corbask" : "playtest");
  // The parser keeps references into `options`, which must therefore outlive the parse.
  AddGameOptions(cli, options);
  if (!isGame) AddPlaytestOptions(cli, options);

  try {
    cli.parse(argc, argv);
    // Inside the try, so that what the game throws is reported like a bad option.
    return run(options);
  } catch (const CLI::Success& help) {
    // A request for help arrives as an exception that is also a ParseError, so it must be caught
    // before the general case.
    return cli.exit(help);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", cli.get_name(), error.what());
    // 2 for a command line that does not parse, a bad --size included, and 1 for a failure while
    // running.
    return dynamic_cast<const CLI::ParseError*>(&error) ? 2 : 1;
  }
}

}  // namespace host
