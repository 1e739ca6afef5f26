#pragma once

#include "host/options.h"

namespace host {

/// The game as a phone runs it, with no idea of where its frames are shown. The game's state is
/// static, so a process has one App in its life.
class App {
 public:
  /// Throws, with a line for the player, when the options cannot be honoured. Nothing of the game
  /// runs before the first frame.
  explicit App(const Options& options);
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  /// Quits in good order.
  ~App();

  /// While the app is paused only the calendar moves.
  void Step(float realSeconds);
  /// How long the game wants a frame to last.
  static float FrameTime();

  /// The player leaves the app, or comes back.
  void SetPaused(bool paused);
  bool IsPaused() const { return paused_; }

 private:
  bool paused_ = false;
};

}  // namespace host
