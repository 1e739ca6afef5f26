/*
 * Times the engine's frame step with many objects that each move a little in every update.
 */
#include <benchmark/benchmark.h>

#include "engine/core/time.h"
#include "engine/frame.h"
#include "engine/scene/game_object.h"

namespace {

class Drifter : public engine::Component {
 public:
  void Update() override {
    Owner()->SetPosition(Owner()->Position() + engine::kForward * engine::time::Delta());
  }
};

void MovingObjects(benchmark::State& state) {
  for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create("drifter")->Add<Drifter>();
  for (auto _ : state) engine::StepFrame(1.f / 60);
  engine::DestroyAll();

  using benchmark::Counter;
  // Inverting the rate gives time per object: a 50 µs frame with 1,000 objects reads as 50 ns.
  state.counters["per object"] =
      Counter(double(state.range(0)), Counter::kIsIterationInvariantRate | Counter::kInvert);
}
BENCHMARK(MovingObjects)->Arg(1'000)->Arg(10'000);

}  // namespace
