#pragma once

#include <memory>

#include "engine/assets/image.h"

namespace engine {

/// Draws the scene. It needs a current OpenGL ES 3.0 context for as long as it lives.
class Graphics {
 public:
  struct Stats {
    int triangles = 0;
    int drawCalls = 0;
  };

  Graphics();
  ~Graphics();

  /// Draws every live camera into the window, letterboxed to the screen's shape.
  Stats Draw(int windowWidth, int windowHeight);
  /// Returns once what was drawn is really there.
  void Finish();
  /// The same picture off screen, multisampled.
  Image Capture(int width, int height);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
