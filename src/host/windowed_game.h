#pragma once

#include <chrono>

#include "engine/audio/audio_output.h"
#include "engine/render/graphics.h"
#include "host/app.h"
#include "host/fingers.h"
#include "platform/window.h"

namespace host {

/// The app in a window, at the frame rate that the game asks for.
class WindowedGame {
 public:
  explicit WindowedGame(const Options& options);

  /// Until the window is closed or the game quits.
  void Run();

 private:
  using Clock = std::chrono::steady_clock;

  void Handle(const platform::WindowEvent& event);
  void SetPaused(bool paused);
  void RunFrame();
  void Draw();

  /// Whether the scenery may have a thread of its own, which chooses the window system, and so is
  /// set before the window is made.
  bool twoSenders_;
  platform::Window window_;
  engine::Graphics graphics_;
  App app_;
  engine::AudioOutput audio_{engine::AudioOutput::Device::Speakers};
  Fingers fingers_;
  Clock::time_point lastFrame_ = Clock::now();
  Clock::time_point nextFrame_ = lastFrame_;
  bool closed_ = false;
};

}  // namespace host
