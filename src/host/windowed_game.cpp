#include "host/windowed_game.h"

#include <cstdlib>
#include <string_view>
#include <thread>
#include <utility>

#include "engine/assets/sprite.h"
#include "engine/core/failure.h"
#include "engine/core/screen.h"
#include "engine/frame.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "platform/preferences.h"
#include "scenes/catalogue.h"
#include "scenes/loader/notice.h"

namespace host {

using platform::Window;
using platform::WindowEvent;

namespace {

bool IsDismissal(WindowEvent::Kind kind) {
  using enum WindowEvent::Kind;
  return kind == Close || kind == Back || kind == KeyDown || kind == FingerUp;
}

/// Shows in the window what keeps the game from starting, until the player closes it.
void Tell(Window& window, engine::Graphics& graphics, const Options& options,
          const std::string& text) {
  engine::screen::SetSize(options.width, options.height);
  game::scenes::ShowNotice(text + "\n\nPress a key or close the window to leave.");
  for (bool isDismissed = false; !isDismissed;) {
    while (const auto event = window.Poll()) isDismissed |= IsDismissal(event->kind);
    engine::StepFrame(App::FrameTime());
    const glm::ivec2 size = window.PixelSize();
    engine::Guarded(typeid(graphics), [&] { graphics.Draw(size.x, size.y); });
    window.Present();
    std::this_thread::sleep_for(std::chrono::duration<float>(App::FrameTime()));
  }
}

/// The renderer's second thread shares the window's context through EGL, which SDL uses on X11
/// only when asked, by this hint in the environment. Where EGL cannot make the window's context,
/// the window is made without it, and the frame's thread sends alone.
bool ChooseWindowSystem(const Options& options) {
  const bool twoSenders = options.twoSenders || engine::Graphics::TwoSendersWanted();
  if (twoSenders) setenv("SDL_VIDEO_X11_FORCE_EGL", "1", 0);
  return twoSenders;
}

App Start(Window& window, engine::Graphics& graphics, const Options& options) {
  try {
    return App(options);
  } catch (const std::exception& error) {
    Tell(window, graphics, options, error.what());
    throw;
  }
}

}  // namespace

WindowedGame::WindowedGame(const Options& options)
    : twoSenders_(ChooseWindowSystem(options)),
      window_(Window::Mode::OnDisplay, options.width, options.height, "Corbask"),
      graphics_(!options.fullSize, twoSenders_),
      app_(Start(window_, graphics_, options)) {
  // Once, before the first scene, as the game will not say it again.
  if (const std::string told = platform::Preferences::ToldAtOpening(); !told.empty()) {
    game::scenes::ShowNotice(told, [] { engine::LoadScene(game::scenes::kFirstScene); });
  }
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
  // After the frame is shown, so that a sound is heard with what it belongs to, and a new scene
  // has let go of the last one's pictures before its own long sounds are read.
  Draw();
  audio_.Follow();
  graphics_.Record(std::chrono::duration<double, std::milli>(Clock::now() - now).count());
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
