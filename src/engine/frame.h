#pragma once

namespace engine {

/// Runs one frame, short of drawing it: a scene change that is due; input and pointer notices;
/// starts; fixed steps; updates; delayed calls; routines; tweens; animation; destruction.
void StepFrame(float realSeconds);

/// Tells every component on an active object.
void NotifyPause();
void NotifyResume();
void NotifyQuit();

/// Destroys everything, also what was kept across scenes.
void DestroyAll();

/// The game asks the host to end.
void RequestQuit();
/// Answers yes once for each request.
bool TakeQuitRequest();

/// What is alive now, for finding leaks.
struct Census {
  int objects, components, routines, delayedCalls, tweens, subscriptions;
};
Census TakeCensus();

}  // namespace engine
