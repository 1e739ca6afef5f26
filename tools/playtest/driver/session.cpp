/*
 * Runs the game frame by frame on a clock of its own. Waits, taps and recordings all go through
 * Step, which advances the app by one frame time and throws once the game has quit or a callback
 * has failed. The window and graphics are made when first asked for, so a run that draws nothing
 * does without them.
 */
#include "tools/playtest/driver/session.h"

#include <stdexcept>
#include <thread>

#include "engine/audio/audio_output.h"
#include "engine/core/failure.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/frame.h"
#include "engine/input/input.h"
#include "mission/input/clicker.h"
#include "platform/ad_network/ad_network.h"
#include "platform/http.h"

namespace playtest {
namespace {

/// Far from the numbers that scripts give their own fingers.
constexpr int kTappingFinger = 1000;
constexpr double kLongestTapLock = 30;

}  // namespace

host::Options DefaultOptions() {
  return {.network = platform::Reachability::None, .clock = "2026-03-02 10:00:00"};
}

Session::Session(host::Options options)
    : seed_(options.seed),
      reaction_(options.reaction),
      turn_(options.turn),
      governed_(!options.fullSize),
      twoSenders_(options.twoSenders || engine::Graphics::TwoSendersWanted()) {
  // The session holds on to the temporary folder, and the app has to be built after its path is
  // filled in.
  if (options.dataFolder.empty()) options.dataFolder = temporaryData_.emplace().Path();
  app_.emplace(options);
  // Like a phone held upright, until a script tilts it.
  engine::input::SetDeviceMotion({.hasAccelerometer = true, .gravity = {0, -1, 0}});
}

engine::Graphics& Session::Graphics() {
  if (!window_) {
    window_.emplace(platform::Window::Mode::Offscreen, engine::screen::Width(),
                    engine::screen::Height());
  }
  return graphics_ ? *graphics_ : graphics_.emplace(governed_, twoSenders_);
}

void Session::Step() {
  if (hasQuit_) throw std::runtime_error("the game has quit");
  const float frameTime = host::App::FrameTime();
  // Frames otherwise run as fast as they can. While a request is pending, each one takes its real
  // length, so that a reply does not cost thousands of game frames.
  if (platform::HttpRequestsPending())
    std::this_thread::sleep_for(std::chrono::duration<float>(frameTime));
  app_->Step(frameTime);
  platform::ads::AdNetwork::AwaitCallbacks();
  elapsed_ += frameTime;
  // The request is taken before the flag is looked at, so an ignored one is used up and cannot end
  // the game later. The quitting frame itself completes; the next Step throws.
  hasQuit_ = engine::TakeQuitRequest() && !ignoresQuit;
  ThrowIfFailed();
}

void Session::Start() {
  // No elapsed time means that no frame has run, so repeated calls do nothing more.
  if (elapsed_ == 0) Step();
}

void Session::Wait(double seconds) {
  for (const double end = elapsed_ + seconds; !engine::time::HasReached(elapsed_, end);) Step();
}

bool Session::Until(const std::function<bool()>& condition, double seconds) {
  const double end = elapsed_ + seconds;
  // The condition is tested before the clock, so one that comes true on the very last frame still
  // counts.
  for (Start(); !condition(); Step()) {
    if (engine::time::HasReached(elapsed_, end)) return false;
  }
  return true;
}

engine::Sound Session::Listen(double seconds) {
  engine::AudioOutput output(engine::AudioOutput::Device::Loopback);
  engine::Sound recording;
  for (const double end = elapsed_ + seconds; !engine::time::HasReached(elapsed_, end);) {
    const double before = elapsed_;
    Step();
    // Paused frames use up the time but record nothing, so the sound may be shorter than was asked
    // for.
    if (app_->IsPaused()) continue;
    output.Follow();
    output.Record(elapsed_ - before, recording);
  }
  return recording;
}

void Session::WaitOutTapLock() {
  if (!Until([] { return game::Clicker::lockTime == 0; }, kLongestTapLock)) {
    throw std::runtime_error("taps stay locked");
  }
}

void Session::Tap(engine::Vec2 point) {
  engine::input::FingerDown(kTappingFinger, point);
  // Press and release fall in separate frames, so the game sees the finger down for one of them.
  Step();
  engine::input::FingerUp(kTappingFinger, point);
  Step();
}

void Session::PressBack() {
  Start();
  engine::input::PressBack();
  Step();
}

void Session::ThrowIfFailed() {
  // Stores the new count and compares the old one with it: 2 seen and 3 now throws once, and the
  // next frame passes unless another callback fails.
  if (std::exchange(failuresSeen_, engine::FailureCount()) < engine::FailureCount()) {
    throw std::runtime_error("callback failed in " + engine::LastFailure());
  }
}

}  // namespace playtest
