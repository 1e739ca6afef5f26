#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/render/gl/flat_pass.h"
#include "engine/render/gl/model_pass.h"
#include "engine/render/gl/scene_block.h"
#include "engine/render/gl/second_sender.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/gl/sky_pass.h"
#include "engine/render/gl/target.h"

namespace engine {
class Renderer;
}

namespace engine::gl {

/// Draws whole frames. For each camera: the sky, solid models, blob shadows, and then everything
/// flat or see-through from far to near.
class Painter {
 public:
  /// Into `framebuffer`, which is `size` pixels, letterboxed to the screen's shape. Below a
  /// `worldScale` of 1 the world's view is drawn that much smaller and stretched to fit, and what
  /// lies over it is drawn at `size`. A multisampled `framebuffer` is drawn from one thread.
  Graphics::Stats Paint(GLuint framebuffer, glm::ivec2 size, float worldScale = 1,
                        bool isMultisampled = false);
  /// Whether a software driver sends the still scenery from a second thread, where it can.
  void SendSceneryApart(bool apart) { sendsSceneryApart_ = apart; }
  bool SendsSceneryApart() const { return sceneSender_ != nullptr; }
  /// Whether the last picture had a world's view in it.
  bool ShowedWorld() const { return showedWorld_; }
  /// For the next frame of every painter.
  static void RequestWarmUp() { ++warmUpsRequested_; }

 private:
  /// What only scenes in three dimensions need. Setting it up takes a moment.
  struct Solids {
    ModelPass models;
    SkyPass sky;
    ShadowMap shadows;

    Solids(ModelCache& cache, Tally& tally) : models(cache, tally), sky(tally) {}
  };

  /// One camera's picture, which may be painted in two steps.
  struct Shot;

  /// Gets ready for the renderers made since the last frame, hidden ones too.
  void Anticipate();
  /// Has the driver compile every shader. Unless the first frame needs them this waits for the
  /// second, so that it holds up neither the first picture nor the first map.
  void SetUpSolids(const View& view, GLuint framebuffer);
  /// Pairs each camera with one that only adds to its picture.
  void PaintCameras(std::span<Camera* const> cameras, GLuint framebuffer, const Rect& viewport);
  /// Into a smaller picture of its own, which is then stretched over `viewport`.
  void PaintSmaller(std::span<Camera* const> cameras, GLuint framebuffer, const Rect& viewport,
                    float scale);
  void WarmUp(const View& view, GLuint framebuffer);
  /// As many as the background's priority allows in a frame.
  void ReadModelsAhead();
  void PaintCamera(const Camera& camera, GLuint framebuffer, const Rect& viewport);
  /// Paints `back` with `front` over it. The front's solid models come first, in the nearest part
  /// of the depth range: they hide what lies behind them, and their pixels are shaded while the
  /// rest is being sent.
  void PaintLayered(const Camera& back, const Camera& front, GLuint framebuffer,
                    const Rect& viewport);
  Shot Aim(const Camera& camera, GLuint framebuffer, const Rect& viewport);
  /// Binds what the shot draws with, and keeps its depths within `depthRange`.
  void Begin(const Shot& shot, GLuint framebuffer, Vec2 depthRange);
  void PaintSolids(const Shot& shot);
  void PaintSolidsApart(const Shot& shot);
  void PaintRest(const Shot& shot);
  void PaintInOrder(const View& view, const std::vector<const Renderer*>& renderers);
  /// A fault of the assets would come up in every frame, so each is reported only once.
  template <class Step>
  void Attempt(Step step);

  Tally tally_;
  PageCache pages_;
  ModelCache models_;
  SceneBlock block_;
  FlatPass flats_{pages_, tally_};
  std::optional<Solids> solids_;
  std::optional<Target> smaller_;
  std::unique_ptr<SecondSender> sceneSender_;
  bool sendsSceneryApart_ = false, isMultisampled_ = false;
  /// Of the shot begun last.
  Vec2 depthRange_{0, 1};
  /// Whether the shadow map has been drawn since a job was last sent.
  bool shadowsChanged_ = false;

  bool hasPainted_ = false;
  bool showedWorld_ = false;
  std::string scene_;
  uint64_t firstUnseenSerial_ = 0;
  /// Models seen but not yet made ready, oldest first.
  std::deque<std::weak_ptr<const Model>> toReadAhead_;
  /// The pages of what a scene hides, such as its panels, which wait out its opening frames.
  std::set<PageCache::Page> hiddenPages_;
  int framesInScene_ = 0;
  static inline int warmUpsRequested_ = 0;
  int warmUpsDone_ = 0;
  std::set<std::string> reported_;
};

}  // namespace engine::gl
