/*
 * Keeps a component's lifecycle in step with its owner, and passes its delayed calls and routines
 * to the scheduler under its own name. Refresh compares what the component should be with what it
 * was last told, and sends only the difference. Calls and routines made from a task carry its key,
 * by which they are later found, cancelled or stopped.
 */
#include "engine/scene/component.h"

#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Holds a bare pointer, so the action must not run after the component is gone; the scheduler gets
// the owner alongside it, and WhileAlive adds a check.
Action Bind(Task task, Component* component) {
  return [task, component] { task(*component); };
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Refresh();
}

void Component::Refresh() {
  if (underConstruction_) return;
  if (!created_ && !dead_ && owner_->activeInScene_) {
    // Set before the call, so a Refresh from within OnCreate doesn't create it twice.
    created_ = true;
    World::Call(*this, &Component::OnCreate);
  }
  // Worked out after OnCreate, which may itself have disabled the component.
  const bool live = created_ && !dead_ && enabled_ && owner_->activeInScene_;
  if (live == live_) return;
  // Stored before the handler runs, so that IsLive is already right inside it and a nested Refresh
  // sees no change to send again.
  live_ = live;
  if (live && !started_) World::Get().QueueStart(*this);
  World::Call(*this, live ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Invoke(Task task, float delay) {
  scheduler::Schedule({.owner = this, .method = task.Key(), .action = Bind(task, this)}, delay);
}

void Component::InvokeRepeating(Task task, float delay, float interval) {
  scheduler::Schedule(
      {.owner = this, .method = task.Key(), .action = Bind(task, this), .interval = interval},
      delay);
}

void Component::InvokeAfter(float delay, Action action) {
  // Has no method key, so CancelInvoke has no task by which to name this call.
  scheduler::Schedule({.owner = this, .action = std::move(action)}, delay);
}

void Component::Reinvoke(Task task, float delay) {
  // Cancelling first leaves one pending call of the task, counted from now.
  CancelInvoke(task);
  Invoke(task, delay);
}

void Component::CancelInvoke(Task task) { scheduler::CancelCalls(*this, task.Key()); }

void Component::CancelAllInvokes() { scheduler::CancelCalls(*this, std::nullopt); }

bool Component::IsInvoking(Task task) const { return scheduler::HasCall(*this, task.Key()); }

RoutineHandle Component::StartRoutine(RoutineTask task) {
  return scheduler::StartRoutine(*this, task(*this), task.Key());
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return scheduler::StartRoutine(*this, std::move(routine), {});
}

RoutineHandle Component::RestartRoutine(RoutineTask task) {
  StopRoutine(task);
  return StartRoutine(task);
}

void Component::StopRoutine(RoutineTask task) { scheduler::StopRoutines(*this, task.Key()); }

void Component::StopRoutine(RoutineHandle handle) { scheduler::StopRoutine(handle); }

void Component::StopAllRoutines() { scheduler::StopRoutines(*this, std::nullopt); }

Action Component::WhileAlive(Task task) { return WhileAlive(Bind(task, this)); }

}  // namespace engine
