#pragma once

#include <memory>

#include "engine/assets/image.h"

namespace engine {

/// How much of the loading that goes on behind the game may be done in one frame: the models of
/// a new scene, hidden ones too, made ready for drawing before they are first shown.
enum class ThreadPriority { Low, BelowNormal, Normal, High };

/// Draws the scene. It needs a current OpenGL ES 3.0 context for as long as it lives.
class Graphics {
 public:
  struct Stats {
    int triangles = 0;
    int drawCalls = 0;
    /// Models made ready in this frame before they were needed.
    int modelsReadAhead = 0;
  };

  /// Normal until told. Low makes ready one model a frame, and High all that there are.
  static void SetBackgroundLoadingPriority(ThreadPriority priority);
  static ThreadPriority BackgroundLoadingPriority();
  /// Draws, in the next frame, with every shader in every way that it may draw later, so that no
  /// first use of one costs a frame. The second frame does this by itself as well.
  static void WarmUpShaders();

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
