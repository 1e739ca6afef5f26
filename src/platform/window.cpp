/*
 * Wraps one SDL window with its OpenGL ES context and turns SDL's event queue into the game's own
 * WindowEvents. The constructor starts SDL, sets the context's attributes and opens both, and the
 * destructor takes them down in reverse. Poll draws events one at a time and hands them to
 * Translate, which makes mouse and touch into the same finger events and drops what the game has
 * no use for.
 */
#include "platform/window.h"

#include <cctype>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include <SDL.h>
#include <fmt/format.h>

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded. Unloaded, what its globals hold would be reported as leaks.
extern "C" int dlclose(void*) { return 0; }
#endif

namespace platform {
namespace {

using Kind = WindowEvent::Kind;

/// The right mouse button does what this key does.
constexpr char kRightButtonKey = ' ';

// The message is put together before SDL_Quit, while SDL still has its error text. A constructor
// that throws gets no destructor call, so SDL is shut down here.
[[noreturn]] void Fail(std::string_view what) {
  const std::string reason = fmt::format("{} ({})", what, SDL_GetError());
  SDL_Quit();
  throw std::runtime_error(reason);
}

void StartVideo(Window::Mode mode) {
  if (mode == Window::Mode::Offscreen) {
    // Override priority beats an SDL_VIDEODRIVER set in the environment, which the plain
    // SDL_SetHint further down gives way to.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Without this SDL would catch SIGINT and SIGTERM and turn them into quit events, and Ctrl+C
    // would no longer end the program by itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
    throw std::runtime_error("there is no display to open a window on");
  } else {
    // Left to itself, SDL would fall back to a window that nobody can see.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("DISPLAY") ? "x11" : "wayland");
  }
  // Otherwise SDL would repeat each touch as a mouse event, and one finger would arrive as two.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");

  // SDL reads these when the window and its context are created, so they must be set after
  // SDL_Init and before SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

// Opens the first accelerometer that will open and leaves it open until SDL_Quit; its readings
// then arrive through the event queue. Failure is no error: the game merely gets no tilt.
bool OpenAccelerometer() {
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return false;
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && SDL_SensorOpen(i)) return true;
  }
  return false;
}

std::optional<WindowEvent> FromKey(const SDL_KeyboardEvent& event) {
  const SDL_Keycode code = event.keysym.sym;
  const bool isDown = event.state == SDL_PRESSED;
  // Stands before the check for repeats, so a held backspace goes on deleting, while Return,
  // Escape and the letters count once per press.
  if (isDown && code == SDLK_BACKSPACE) return WindowEvent{.kind = Kind::Text, .text = "\b"};
  if (event.repeat) return std::nullopt;
  if (isDown && code == SDLK_RETURN) return WindowEvent{.kind = Kind::Text, .text = "\n"};
  if (isDown && (code == SDLK_ESCAPE || code == SDLK_AC_BACK)) return WindowEvent{Kind::Back};
  // SDL's codes for letters are their lower-case ASCII values, so 'a' (97) passes and is sent as
  // 'A'. Releases of Return, Escape and Backspace end here too.
  if (code != SDLK_SPACE && (code < SDLK_a || code > SDLK_z)) return std::nullopt;
  return WindowEvent{.kind = isDown ? Kind::KeyDown : Kind::KeyUp, .key = char(std::toupper(code))};
}

std::optional<WindowEvent> FromWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return WindowEvent{Kind::FocusLost};
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return WindowEvent{Kind::FocusGained};
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return WindowEvent{Kind::Redraw};
    default:
      return std::nullopt;
  }
}

/// `points` is the window's size as the mouse counts it, which may be less than its `pixels`.
std::optional<WindowEvent> Translate(const SDL_Event& event, glm::vec2 points, glm::vec2 pixels) {
  // Takes a position as shares of the window from its top left, flips it and scales it to pixels.
  // In a window of 800x600 points and 1600x1200 pixels, a click at (200, 150) becomes (0.25,
  // 0.25), then (400, 900) from the bottom left.
  const auto finger = [&](Kind kind, int id, glm::vec2 fromTopLeft) {
    return WindowEvent{kind, id, glm::vec2(fromTopLeft.x, 1 - fromTopLeft.y) * pixels};
  };
  const auto mouse = [&](Kind kind, int x, int y) {
    return finger(kind, WindowEvent::kMouse, glm::vec2(x, y) / points);
  };
  const auto touch = [&](Kind kind) {
    // SDL's finger ids are 64 bits wide. The low 24 bits plus one fit an int and give 1 to
    // 16777216, never kMouse.
    return finger(kind, 1 + int(event.tfinger.fingerId & 0xffffff),
                  {event.tfinger.x, event.tfinger.y});
  };

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const bool isDown = event.button.state == SDL_PRESSED;
      if (event.button.button == SDL_BUTTON_RIGHT) {
        return WindowEvent{.kind = isDown ? Kind::KeyDown : Kind::KeyUp, .key = kRightButtonKey};
      }
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return mouse(isDown ? Kind::FingerDown : Kind::FingerUp, event.button.x, event.button.y);
    }
    case SDL_MOUSEMOTION:
      // A mouse that moves without its left button held touches nothing.
      if (!(event.motion.state & SDL_BUTTON_LMASK)) return std::nullopt;
      return mouse(Kind::FingerMove, event.motion.x, event.motion.y);
    case SDL_FINGERDOWN:
      return touch(Kind::FingerDown);
    case SDL_FINGERMOTION:
      return touch(Kind::FingerMove);
    case SDL_FINGERUP:
      return touch(Kind::FingerUp);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return FromKey(event.key);
    case SDL_TEXTINPUT:
      return WindowEvent{.kind = Kind::Text, .text = event.text.text};
    case SDL_SENSORUPDATE: {
      const glm::vec3 push(event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]);
      // At rest the sensor reports the push that holds the device up, about (0, 9.8, 0) for a
      // phone held upright. Negated and divided by standard gravity this gives (0, -1, 0), the way
      // down.
      return WindowEvent{.kind = Kind::Tilt, .acceleration = -push / SDL_STANDARD_GRAVITY};
    }
    case SDL_WINDOWEVENT:
      return FromWindow(event.window);
    case SDL_QUIT:
      return WindowEvent{Kind::Close};
    default:
      return std::nullopt;
  }
}

}  // namespace

Window::Window(Mode mode, int width, int height, const std::string& title) {
  const Uint32 onDisplay = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  const auto open = [&] {
    StartVideo(mode);
    window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                         height, SDL_WINDOW_OPENGL | (mode == Mode::OnDisplay ? onDisplay : 0));
    if (window_) context_ = SDL_GL_CreateContext(window_);
  };
  open();
  // Asked for EGL, where the system's GL may not have it, try once more without.
  if (!context_ && mode == Mode::OnDisplay && SDL_getenv("SDL_VIDEO_X11_FORCE_EGL")) {
    // Cleared as it is destroyed, so that window_ does not dangle while SDL restarts.
    if (window_) SDL_DestroyWindow(std::exchange(window_, nullptr));
    SDL_Quit();
    // SDL takes this variable as a hint, so it has to be gone before the second start. It stays
    // unset for the rest of the process.
    unsetenv("SDL_VIDEO_X11_FORCE_EGL");
    open();
  }
  if (!context_) Fail("OpenGL ES 3.0 is not available");

  // An offscreen window does not wait for a display's refresh and has no tilt.
  if (mode == Mode::Offscreen) return;
  SDL_GL_SetSwapInterval(1);
  hasAccelerometer_ = OpenAccelerometer();
}

Window::~Window() {
  // The context goes before the window it was made for, and both before SDL itself.
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

glm::ivec2 Window::PixelSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

void Window::Present() { SDL_GL_SwapWindow(window_); }

void Window::SetIcon(int width, int height, const void* pixels) {
  // The surface borrows the caller's pixels, in rows of width * 4 bytes without padding. SDL only
  // reads them here, hence the const_cast, and freeing the surface leaves them alone.
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<void*>(pixels), width, height,
                                                         32, width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

std::optional<WindowEvent> Window::Poll() {
  // Goes on past events that translate to nothing, so an empty result means that the queue has run
  // dry.
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
      const bool isFull = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
      SDL_SetWindowFullscreen(window_, isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    // Read anew for each event, as a resize or the switch above may have changed the size since
    // the last one.
    glm::ivec2 points;
    SDL_GetWindowSize(window_, &points.x, &points.y);
    if (auto translated = Translate(event, points, PixelSize())) return translated;
  }
  return std::nullopt;
}

// Given no place to put it, SDL leaves the event in the queue for Poll.
void Window::WaitForEvent() { SDL_WaitEvent(nullptr); }

}  // namespace platform
