#include "host/windowed_game.h"

#include <thread>
#include <utility>

#include "engine/assets/sprite.h"
#include "engine/core/failure.h"
#include "engine/frame.h"
#include "engine/input/input.h"

namespace host {

using platform::Window;
using platform::WindowEvent;

WindowedGame::WindowedGame(const Options& options)
    : window_(Window::Mode::OnDisplay, options.width, options.height, "Corbask"), app_(options) {
  platform::System::ConnectDesktop();
  const engine::Image icon = engine::ReadPicture("kit/window_icon");
  window_.SetIcon(icon.width, icon.height, icon.pixels.data());
  // The game asks what sensors there are before the first reading comes.
  engine::input::SetDeviceMotion({.hasAccelerometer = window_.HasAccelerometer()});
}

void WindowedGame::Run() {
  while (!closed_ && !engine::TakeQuitRequest()) {
    if (app_.IsPaused()) {
      window_.WaitForEvent();
    } else {
      std::this_thread::sleep_until(nextFrame_);
    }
    while (const auto event = window_.Poll()) Handle(*event);
    if (!app_.IsPaused()) RunFrame();
  }
}

void WindowedGame::Handle(const WindowEvent& event) {
  switch (event.kind) {
    case WindowEvent::Kind::Text:
      return engine::input::Type(event.text);
    case WindowEvent::Kind::Back:
      return engine::input::PressBack();
    case WindowEvent::Kind::Tilt:
      return engine::input::SetDeviceMotion(
          {.hasAccelerometer = true, .gravity = event.acceleration});
    case WindowEvent::Kind::FocusLost:
      return SetPaused(true);
    case WindowEvent::Kind::FocusGained:
      return SetPaused(false);
    case WindowEvent::Kind::Redraw:
      if (app_.IsPaused()) Draw();
      return;
    case WindowEvent::Kind::Close:
      closed_ = true;
      return;
    default:
      return fingers_.Take(event, window_.PixelSize());
  }
}

void WindowedGame::SetPaused(bool paused) {
  if (paused) fingers_.LiftAll();
  app_.SetPaused(paused);
  audio_.SetPaused(paused);
  lastFrame_ = nextFrame_ = Clock::now();
}

void WindowedGame::RunFrame() {
  using Seconds = std::chrono::duration<float>;
  const Clock::time_point now = Clock::now();
  app_.Step(Seconds(now - std::exchange(lastFrame_, now)).count());
  audio_.Follow();
  Draw();
  // Counted from the last deadline, so that oversleeping does not add up; never from so far back
  // that frames would rush to catch up.
  const auto frameTime = std::chrono::duration_cast<Clock::duration>(Seconds(App::FrameTime()));
  nextFrame_ = std::max(nextFrame_, now - frameTime / 2) + frameTime;
}

void WindowedGame::Draw() {
  const glm::ivec2 size = window_.PixelSize();
  engine::Guarded(typeid(graphics_), [&] { graphics_.Draw(size.x, size.y); });
  window_.Present();
}

}  // namespace host
