#pragma once

#include <functional>
#include <optional>

#include "engine/assets/sound.h"
#include "engine/core/math.h"
#include "engine/render/graphics.h"
#include "host/app.h"
#include "platform/files.h"
#include "platform/window.h"

namespace playtest {

/// Offline, with seed 1, on the same morning every time.
host::Options DefaultOptions();

/// The real game with no window and a fixed frame time, and a hand to play it with.
class Session {
 public:
  /// Lets the game go on after it has asked to quit.
  bool ignoresQuit = false;

  explicit Session(host::Options options);

  host::App& App() { return *app_; }
  /// Made when it is first needed.
  engine::Graphics& Graphics();
  /// Seconds of frames so far, whatever the time scale.
  double Elapsed() const { return elapsed_; }
  uint64_t Seed() const { return seed_; }
  /// The bot's limits, as the options give them.
  double Reaction() const { return reaction_; }
  float Turn() const { return turn_; }

  /// One frame. Throws if a callback failed in it, or if the game has quit.
  void Step();
  /// Runs the first frame, unless there has been one.
  void Start();
  void Wait(double seconds);
  /// False if `condition` still does not hold after `seconds`.
  [[nodiscard]] bool Until(const std::function<bool()>& condition, double seconds);
  /// Runs frames and returns what they sounded like.
  engine::Sound Listen(double seconds);

  /// Runs frames until taps are taken again. Throws if they never are.
  void WaitOutTapLock();
  /// Presses and lifts a finger, a frame each.
  void Tap(engine::Vec2 point);
  void PressBack();

  /// Throws if a callback has failed since this was last asked.
  void ThrowIfFailed();

 private:
  std::optional<platform::TemporaryFolder> temporaryData_;
  std::optional<platform::Window> window_;
  std::optional<engine::Graphics> graphics_;
  std::optional<host::App> app_;
  uint64_t seed_;
  double reaction_;
  float turn_;
  bool governed_, twoSenders_;
  double elapsed_ = 0;
  int failuresSeen_ = 0;
  bool hasQuit_ = false;
};

}  // namespace playtest
