#pragma once

#include <array>
#include <vector>

namespace engine {

/// Picks the size at which the world's view is drawn, so that frames keep within their time when
/// the pixels are what holds them up. It steps down as soon as two frames in a row run long, as
/// far as they ran over, and up one step only after a long run of frames with room to spare. A
/// step up that has to be taken back soon after makes the next wait at that step twice as long,
/// so that it never flickers between two sizes.
class FrameGovernor {
 public:
  /// Of the window's pixels along each side, largest first.
  static constexpr std::array<float, 5> kScales{1, 0.9f, 0.8f, 0.7f, 0.6f};
  /// A frame runs long beyond this share of its time, and has room below the second.
  static constexpr double kLong = 0.95, kRoom = 0.75;
  /// Frames of room before a step up, at first and at the most.
  static constexpr int kFirstWait = 90, kLongestWait = 90 * 16;
  /// A step down this soon after a step up takes the step up back.
  static constexpr int kTrial = 180;

  explicit FrameGovernor(double frameMilliseconds = 1000.0 / 60);

  /// How long a frame may last, which the game may change between scenes.
  void SetFrameTime(double milliseconds) { budget_ = milliseconds; }
  float Scale() const { return kScales[step_]; }
  int Step() const { return step_; }
  /// The time that a frame took in all, its update and its drawing, at the present scale.
  void Record(double milliseconds);

 private:
  void Change(int step);

  double budget_;
  int step_ = 0;
  /// Since the last change of step.
  int frames_ = 0, roomy_ = 0;
  double lastLong_ = 0;
  /// For each step, how long frames must have room before it is tried.
  std::array<int, kScales.size()> waits_{};
  /// Whether the present step was reached by a step up that is still on trial.
  bool onTrial_ = false;
};

}  // namespace engine
