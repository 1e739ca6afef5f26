#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tools/bench/shown_game.h"

namespace benchmark {
/// The library's own reading of `--benchmark_list_tests`, which it exports but does not declare.
extern bool FLAGS_benchmark_list_tests;
}  // namespace benchmark

namespace {

/// One line for each result, with no heading.
class Lines : public benchmark::ConsoleReporter {
 public:
  Lines() : ConsoleReporter(OO_None) {}

  bool ReportContext(const Context&) override {
    name_field_width_ = 44;
    return true;
  }

 private:
  void PrintHeader(const Run&) override {}
};

void SetFlag(std::string flag) {
  std::string program = "bench";
  char* words[] = {program.data(), flag.data()};
  int count = 2;
  benchmark::Initialize(&count, words);
}

/// The benchmarks that the command line asks for, a name a line.
std::stringstream ChosenNames() {
  std::stringstream names;
  Lines lister;
  lister.SetOutputStream(&names);
  SetFlag("--benchmark_list_tests=true");
  benchmark::RunSpecifiedBenchmarks(&lister);
  SetFlag("--benchmark_list_tests=false");
  return names;
}

/// The game's state is static, so each benchmark has a process to itself.
bool RunApart(const std::string& name) {
  const pid_t child = fork();
  if (child == 0) {
    Lines lines;
    benchmark::RunSpecifiedBenchmarks(&lines, '^' + name + '$');
    std::exit(EXIT_SUCCESS);
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Our own flag, which the benchmark library would not know.
  const auto end = std::remove(argv + 1, argv + argc, std::string_view("--full-size"));
  bench::ShownGame::FullSize() = end != argv + argc;
  argc = int(end - argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

  const bool listsOnly = benchmark::FLAGS_benchmark_list_tests;
  std::stringstream names = ChosenNames();
  if (listsOnly) {
    std::cout << names.str();
    return EXIT_SUCCESS;
  }
  bool allRan = !names.str().empty();
  for (std::string name; std::getline(names, name);) allRan &= RunApart(name);
  return allRan ? EXIT_SUCCESS : EXIT_FAILURE;
}
