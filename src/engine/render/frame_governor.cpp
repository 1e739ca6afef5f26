#include "engine/render/frame_governor.h"

#include <algorithm>

namespace engine {
namespace {

/// Each step down for this share of the frame's time that the frames ran over.
constexpr double kOverPerStep = 0.15;

}  // namespace

FrameGovernor::FrameGovernor(double frameMilliseconds) : budget_(frameMilliseconds) {
  waits_.fill(kFirstWait);
}

void FrameGovernor::Record(double milliseconds) {
  constexpr int kLowest = int(kScales.size()) - 1;
  ++frames_;
  if (milliseconds > budget_ * kLong) {
    roomy_ = 0;
    // One long frame is a hitch, which a smaller picture would not have spared.
    if (lastLong_ == 0) {
      lastLong_ = milliseconds;
      return;
    }
    const double over = std::min(milliseconds, lastLong_) / budget_ - 1;
    if (onTrial_) waits_[step_] = std::min(waits_[step_] * 2, kLongestWait);
    onTrial_ = false;
    Change(std::min(step_ + 1 + std::max(int(over / kOverPerStep), 0), kLowest));
    return;
  }
  lastLong_ = 0;
  roomy_ = milliseconds < budget_ * kRoom ? roomy_ + 1 : 0;
  if (onTrial_ && frames_ >= kTrial) {
    onTrial_ = false;
    waits_[step_] = kFirstWait;
  }
  if (step_ > 0 && roomy_ >= waits_[step_ - 1]) {
    Change(step_ - 1);
    onTrial_ = true;
  }
}

void FrameGovernor::Change(int step) {
  step_ = step;
  frames_ = roomy_ = 0;
  lastLong_ = 0;
}

}  // namespace engine
