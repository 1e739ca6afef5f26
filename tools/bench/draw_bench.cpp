#include <ctime>

#include <benchmark/benchmark.h>

#include "engine/core/screen.h"
#include "engine/render/model_renderer.h"
#include "tools/playtest/driver/command.h"
#include "tools/playtest/driver/empty_track.h"

namespace {

using namespace engine;

constexpr int kMaps = 11;

double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

/// Twenty zombies of all kinds, from arm's length to the far end of the field.
void AddCrowd() {
  constexpr int kCrowd = 20, kKinds = 9;
  for (int i = 0; i < kCrowd; ++i) {
    const float distance = 4 + 1.4f * float(i), aside = float(i * 7 % 11 - 5) / 5;
    const auto zombie = GameObject::Create("Zombie", {}, {0.33f * aside * distance, 0, -distance});
    AddModel(zombie, fmt::format("cast/zombie_t{}", 1 + i % kKinds), "Run")->rim = 0.6f;
    zombie->Add<BlobShadow>();
  }
}

/// "CPU" is the time of all threads together. Software GL shades vertices on the main thread and
/// pixels on the others, so these two figures tell what a frame costs even on a busy machine.
void MeasureDrawing(benchmark::State& state, playtest::Session& session) {
  Graphics::Stats stats;
  auto draw = [&] {
    stats = session.Graphics().Draw(screen::Width(), screen::Height());
    session.Graphics().Finish();
  };
  // The first frames compile shaders and decode pictures.
  for (int i = 0; i < 60; ++i) draw();
  const double start = ThreadMilliseconds();
  for (auto _ : state) draw();
  state.counters["main thread ms"] = (ThreadMilliseconds() - start) / double(state.iterations());
  state.counters["triangles"] = stats.triangles;
  state.counters["draw calls"] = stats.drawCalls;
}

/// Without its cutscenes and waves.
void Visit(int64_t map) {
  playtest::StartOnEmptyTrack(game::GameModeEnum::KillMode, 1, fmt::format("Level_{:02}", map));
}

void DrawBattle(benchmark::State& state) {
  playtest::Session session(playtest::DefaultOptions());
  playtest::RunLine(session, "menu");
  Visit(state.range(0));
  playtest::RunLine(session, "wait 1");
  AddCrowd();
  session.Step();
  MeasureDrawing(state, session);
}
BENCHMARK(DrawBattle)
    ->DenseRange(1, kMaps)
    ->Iterations(100)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

/// Up to a map's first picture, once another map has had the shaders compiled. Models are kept, so
/// run it for one map at a time.
void LoadMap(benchmark::State& state) {
  playtest::Session session(playtest::DefaultOptions());
  const auto draw = [&] {
    session.Graphics().Draw(screen::Width(), screen::Height());
    session.Graphics().Finish();
  };
  playtest::RunLine(session, "menu");
  Visit(state.range(0) % kMaps + 1);
  draw();
  for (auto _ : state) {
    Visit(state.range(0));
    draw();
  }
}
BENCHMARK(LoadMap)->DenseRange(1, kMaps)->Iterations(1)->Unit(benchmark::kMillisecond);

void DrawMenu(benchmark::State& state) {
  playtest::Session session(playtest::DefaultOptions());
  for (const char* line : {"until has MenuController", "wait 3"}) playtest::RunLine(session, line);
  MeasureDrawing(state, session);
}
BENCHMARK(DrawMenu)->Iterations(200)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
