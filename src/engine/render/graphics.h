#pragma once

#include <memory>
#include <optional>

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
    /// Pages of pictures on the driver's side as the frame ends.
    int pagesHeld = 0;
  };

  /// Normal until told. Low makes ready one model a frame, and High all that there are.
  static void SetBackgroundLoadingPriority(ThreadPriority priority);
  static ThreadPriority BackgroundLoadingPriority();
  /// Draws, in the next frame, with every shader in every way that it may draw later, so that no
  /// first use of one costs a frame. The second frame does this by itself as well.
  static void WarmUpShaders();

  /// With `governed`, a software driver draws the world's view smaller while frames run long.
  /// With `twoSenders`, it sends the still scenery from a second thread, as `SendSceneryApart`.
  explicit Graphics(bool governed = true, bool twoSenders = TwoSendersWanted());
  ~Graphics();

  /// Whether the environment asks for the scenery's thread: CORBASK_SENDERS=2 turns it on.
  static bool TwoSendersWanted();
  /// Whether a software driver sends a world's still scenery from a second thread, beside the
  /// rest, where the driver can share its context. It is off unless asked for, and has to be
  /// chosen before the first frame; a graphics card always sends from one.
  void SendSceneryApart(bool apart);
  /// Whether a second thread is sending, which begins with the second frame.
  bool SendsSceneryApart() const;

  /// Draws every live camera into the window, letterboxed to the screen's shape. The world's view
  /// is drawn at `WorldScale()` and stretched to fit; what lies over it is drawn at the window's
  /// own pixels.
  Stats Draw(int windowWidth, int windowHeight);
  /// Returns once what was drawn is really there.
  void Finish();
  /// How long the last frame took in all, its update and its drawing, to be weighed against the
  /// frame rate that the game asks for. A frame that showed no world leaves the scale as it was.
  void Record(double frameMilliseconds);
  /// Of the window's pixels along each side, at which the next world's view will be drawn.
  float WorldScale() const;
  /// The same picture off screen, multisampled. With `worldScale`, as a software driver draws it
  /// into the window, unsmoothed and with the world's view at that scale.
  Image Capture(int width, int height, std::optional<float> worldScale = {});

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
