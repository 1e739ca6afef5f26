#include "engine/scene/routine.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/failure.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

/// A stopped run loses its owner. Its frames are freed only by the sweep, so a routine may stop
/// itself, or one further up the call stack, and carry on to its next wait.
struct Run {
  uint64_t id;
  Ref<Component> owner;
  MethodKey method;
  Routine routine;

  /// The routine itself, or the innermost of those it awaits.
  std::coroutine_handle<> waiting;
  int64_t waitingSinceFrame = 0;
  double gameDue = 0;
  double realDue = 0;
  std::function<bool()> condition;

  bool IsDue() const {
    return time::Frame() > waitingSinceFrame && time::HasReached(time::Now(), gameDue) &&
           time::HasReached(time::RealNow(), realDue);
  }
};

std::vector<std::unique_ptr<Run>> runs;
Run* current = nullptr;
uint64_t nextId = 1;

void Step(Run& run) {
  Guarded(typeid(*run.owner.Get()), [&] {
    // Ownerless until proved well: a condition that throws ends its routine.
    const Ref<Component> owner = std::exchange(run.owner, {});
    const bool mayGoOn = !run.condition || run.condition();
    run.owner = owner;
    if (!mayGoOn) return;

    Run* outer = std::exchange(current, &run);
    run.waiting.resume();
    current = outer;
    if (run.routine.await_ready()) {
      run.owner = {};
      run.routine.await_resume();
    }
  });
}

template <class Match>
void StopWhere(Match matches) {
  for (const auto& run : runs) {
    if (run->owner && matches(*run)) run->owner = {};
  }
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiting) {
  current->waiting = waiting;
  current->waitingSinceFrame = time::Frame();
  current->gameDue = time::Now() + gameSeconds;
  current->realDue = time::RealNow() + realSeconds;
  current->condition = std::move(condition);
}

bool RoutineHandle::IsRunning() const {
  return std::ranges::any_of(runs, [&](const auto& run) { return run->id == id && run->owner; });
}

namespace scheduler {

RoutineHandle StartRoutine(Component& owner, Routine routine, MethodKey method) {
  if (!owner.Owner()->IsActiveInScene()) return {};
  Run& run = *runs.emplace_back(new Run{nextId++, &owner, method, std::move(routine)});
  run.waiting = run.routine.await_suspend(std::noop_coroutine());
  Step(run);
  return {run.id};
}

void StopRoutines(const Component& owner, std::optional<MethodKey> method) {
  StopWhere(
      [&](Run& run) { return run.owner.Get() == &owner && (!method || run.method == *method); });
}

void StopRoutine(RoutineHandle handle) {
  StopWhere([&](Run& run) { return run.id == handle.id; });
}

void StopRoutinesOfHidden() {
  StopWhere([](Run& run) { return !run.owner->Owner()->IsActiveInScene(); });
}

void ResumeRoutines() {
  for (size_t i = 0; i < runs.size(); ++i) {
    if (runs[i]->owner && runs[i]->IsDue()) Step(*runs[i]);
  }
}

void SweepRoutines() {
  std::erase_if(runs, [](const auto& run) { return !run->owner; });
}

int RoutineCount() { return int(runs.size()); }

}  // namespace scheduler
}  // namespace engine
