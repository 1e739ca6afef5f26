#pragma once

#include <optional>

#include "engine/scene/component.h"

/// Keeps every delayed call and routine. Internal to the engine: components have their own calls.
namespace engine::scheduler {

struct DelayedCall {
  Ref<Tracked> owner;
  MethodKey method;
  Action action;
  /// 0 for once only.
  float interval = 0;
};

void Schedule(DelayedCall call, float delay);
/// Those of one method, or all.
void CancelCalls(const Tracked& owner, std::optional<MethodKey> method);
bool HasCall(const Tracked& owner, MethodKey method);
/// Earliest first. A call that one of them schedules waits for the next frame at least.
void RunDueCalls();
int CallCount();

RoutineHandle StartRoutine(Component& owner, Routine routine, MethodKey method);
void StopRoutines(const Component& owner, std::optional<MethodKey> method);
void StopRoutine(RoutineHandle handle);
void StopRoutinesOfHidden();
void ResumeRoutines();
/// Frees the routines that have ended. Never called from inside one.
void SweepRoutines();
int RoutineCount();

}  // namespace engine::scheduler
