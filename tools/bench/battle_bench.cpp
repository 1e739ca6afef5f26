/*
 * Times undrawn mission frames on an empty track, once with a standing crowd and once with a
 * zombie spawned in each frame. Setup stays outside the timed loops, and each benchmark destroys
 * its objects at the end.
 */
#include <benchmark/benchmark.h>

#include "enemies/waves/wave_manager.h"
#include "enemies/zombies/enemy_controller.h"
#include "engine/frame.h"
#include "mission/game_controller.h"
#include "tools/playtest/driver/empty_track.h"

namespace {

constexpr float kFrameTime = 1.f / 60;

/// A whole frame of a mission, undrawn, with that many zombies walking on the spot.
void MissionFrame(benchmark::State& state) {
  const auto waves = playtest::StartOnEmptyTrack()->wavemanager;
  for (int i = 0; i < state.range(0); ++i) waves->Spawn(waves->Enemys[i % waves->Enemys.size()]);
  engine::StepFrame(kFrameTime);
  for (const auto& zombie : waves->Zombies()) zombie->SPEED = 0;

  for (auto _ : state) engine::StepFrame(kFrameTime);
  engine::DestroyAll();
}
// The run with no zombies is the baseline: the difference, divided by 20, is the cost of one.
BENCHMARK(MissionFrame)->Arg(0)->Arg(20)->Unit(benchmark::kMicrosecond);

void ZombieSpawnFrame(benchmark::State& state) {
  const auto waves = playtest::StartOnEmptyTrack()->wavemanager;
  for (auto _ : state) {
    const auto zombie = waves->Spawn(waves->Enemys[0]);
    engine::StepFrame(kFrameTime);
    // Keeps zombies from piling up, which would make later iterations dearer.
    engine::Destroy(zombie->Owner());
  }
  engine::DestroyAll();
}
BENCHMARK(ZombieSpawnFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
