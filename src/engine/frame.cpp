/*
 * Drives one frame by calling the engine's parts in a fixed order. The clock and input move on
 * first, then game code runs, and doomed objects are cleared last. A quit request is a flag that
 * waits here until TakeQuitRequest reads it.
 */
#include "engine/frame.h"

#include "engine/audio/voices.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/pointer_notices.h"
#include "engine/scene/native_receiver.h"
#include "engine/scene/scene_change.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"

namespace engine {
namespace {

bool quitRequested = false;

void ClearAway(World& world) {
  world.DestroyDoomed();
  scheduler::SweepRoutines();
}

}  // namespace

void StepFrame(float realSeconds) {
  World& world = World::Get();
  time::Advance(realSeconds);
  AdvanceVoices();
  ChangeSceneIfDue();
  // Has to come before the notices, which read the pointer state that this works out.
  input::BeginFrame();
  SendPointerNotices();
  DeliverNativeMessages();
  world.RunStarts();
  world.RunFixedSteps();
  world.RunUpdates();
  scheduler::RunDueCalls();
  scheduler::ResumeRoutines();
  tween::Advance();
  // Once more, so that nothing made or shown in this frame is drawn before it has set itself up.
  world.RunStarts();
  world.RunAnimation();
  ClearAway(world);
}

void NotifyPause() { World::Get().NotifyAll(&Component::OnPause); }
void NotifyResume() { World::Get().NotifyAll(&Component::OnResume); }
void NotifyQuit() { World::Get().NotifyAll(&Component::OnQuit); }

// Runs the same clearing as the end of a frame, so nothing has to wait for another StepFrame.
void DestroyAll() {
  World::Get().DoomScene(/*evenKept=*/true);
  ClearAway(World::Get());
}

void RequestQuit() { quitRequested = true; }

// Reading clears the flag, so several requests made between two reads give a single yes.
bool TakeQuitRequest() { return std::exchange(quitRequested, false); }

Census TakeCensus() {
  return {.objects = int(World::Get().Objects().size()),
          .components = int(World::Get().Components().size()),
          .routines = scheduler::RoutineCount(),
          .delayedCalls = scheduler::CallCount(),
          .tweens = tween::Count(),
          .subscriptions = subscriptionCount};
}

}  // namespace engine
