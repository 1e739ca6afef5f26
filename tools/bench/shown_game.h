#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "engine/audio/audio_output.h"
#include "tools/playtest/driver/session.h"

namespace bench {

class Stopwatch {
 public:
  double Milliseconds() const {
    return std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
  }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point start_ = Clock::now();
};

/// Counts only the time that the calling thread spends running.
class ThreadStopwatch {
 public:
  double Milliseconds() const { return Now() - start_; }

 private:
  static double Now();

  double start_ = Now();
};

/// The processor time that the software driver's pixel threads have spent so far, all together.
double PixelThreadsMilliseconds();
/// The same of the threads whose names begin with `name`.
double ThreadsMilliseconds(std::string_view name);

/// The game of a player past the tutorial, offline, with its frames drawn and its sounds loaded as
/// a window would have them.
class ShownGame {
 public:
  /// In milliseconds. A software driver shades the vertices while the frame is being sent, on the
  /// thread that sends it, and the pixels on threads of its own.
  struct Frame {
    double update, draw, sending;
    engine::Graphics::Stats stats;
    /// Of the window's pixels along each side, at which the world's view was drawn.
    float scale;
  };

  /// Whether the world's view is always drawn at full size, for the whole process.
  static bool& FullSize();

  ShownGame();

  /// Runs a line of a playtest script, undrawn. Throws if it is not ok.
  void Do(const std::string& line);
  /// Runs a frame and draws it, to the last pixel.
  Frame Show();
  void ShowFrames(int count);
  /// Draws the first two frames, and then runs undrawn to the menu.
  void ReachMenu();

 private:
  playtest::Session session_;
  engine::AudioOutput audio_{engine::AudioOutput::Device::Loopback};
};

}  // namespace bench
