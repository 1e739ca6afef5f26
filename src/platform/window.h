#pragma once

#include <optional>
#include <string>

#include <glm/glm.hpp>

struct SDL_Window;

namespace platform {

/// Something that the player did to the window. Points are in its pixels, from the bottom left.
struct WindowEvent {
  enum class Kind {
    FingerDown,
    FingerMove,
    FingerUp,
    KeyDown,
    KeyUp,
    Text,
    Back,
    Tilt,
    FocusLost,
    FocusGained,
    Redraw,
    Close,
  };

  /// The left mouse button's finger; a touch screen's are numbered from 1.
  static constexpr int kMouse = 0;

  Kind kind;
  int finger = kMouse;
  glm::vec2 point{0};
  /// An upper-case letter, or ' ' for the space bar and the right mouse button.
  char key = 0;
  std::string text;
  /// In units of gravity.
  glm::vec3 acceleration{0};
};

/// An OpenGL ES 3.0 context, current for as long as this lives, and the window that it draws to.
class Window {
 public:
  enum class Mode { OnDisplay, Offscreen };

  /// Throws, with a line fit for the player, when there is no display or no GL.
  Window(Mode mode, int width, int height, const std::string& title = {});
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  glm::ivec2 PixelSize() const;
  /// Whether the device has an accelerometer, whose readings come as Tilt events.
  bool HasAccelerometer() const { return hasAccelerometer_; }
  void Present();
  /// RGBA, top row first.
  void SetIcon(int width, int height, const void* pixels);

  /// The next event, if there is one. F11 is dealt with here: it switches full screen.
  std::optional<WindowEvent> Poll();
  /// Sleeps until there is something to poll.
  void WaitForEvent();

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool hasAccelerometer_ = false;
};

}  // namespace platform
