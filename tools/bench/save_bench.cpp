#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "platform/files.h"
#include "platform/preferences.h"

namespace {

using platform::Preferences;

/// One changed value committed to a save the size of a finished campaign's.
void Save(benchmark::State& state) {
  const platform::TemporaryFolder folder;
  Preferences::Open(folder.Path());
  for (int key = 0; key < 500; ++key) Preferences::SetInt(fmt::format("Mission{}Done", key), 1);
  Preferences::Save();

  int silver = 0;
  for (auto _ : state) {
    Preferences::SetInt("Silver", ++silver);
    Preferences::Save();
  }
  Preferences::Close();
}
BENCHMARK(Save)->UseRealTime()->Unit(benchmark::kMicrosecond);

/// What every frame pays.
void SaveWithNoChange(benchmark::State& state) {
  for (auto _ : state) Preferences::Save();
}
BENCHMARK(SaveWithNoChange);

}  // namespace
