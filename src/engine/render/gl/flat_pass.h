#pragma once

#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/gl/geometry.h"
#include "engine/render/gl/mask_sheet.h"
#include "engine/render/gl/page_cache.h"
#include "engine/render/gl/view.h"

namespace engine::gl {

/// Gathers sprites, text and particles, and draws each run that shares a texture in one call.
class FlatPass final : public Canvas {
 public:
  FlatPass(PageCache& pages, Tally& tally);

  /// `view` has to last until the last Flush. With `amongModels`, models hide what is behind them.
  void Begin(const View& view, bool amongModels);
  /// For what is added from now on.
  void SetScissor(const Rect& pixels) { scissor_ = pixels; }
  void Flush();
  /// Draws nothing, but in every way that it may later, so that the driver compiles them all now.
  void WarmUp();

  const Viewer& GetViewer() const override { return view_->viewer; }
  Vec3 Daylight() const override { return daylight_; }
  float Clarity(Vec3 point) const override;
  void AddPicture(const Picture& picture, const Quad& quad, Vec4 ink, const Rect& part) override;
  void AddFill(const Quad& quad, Vec4 ink) override;
  void AddBlob(const Quad& quad, Vec4 ink) override;
  void AddText(const TextLayout& layout, const Pose& pose, Color fill, Color outline) override;

 private:
  struct Corner {
    Vec3 position;
    Vec2 uv;
    Vec4 ink;
  };
  struct Batch {
    GLuint texture;
    Rect scissor;
    int quads;
  };

  /// The part of the scissor that `quad` may touch.
  Rect PixelsOf(const Quad& quad) const;
  /// The most of `units`, a picture's size, that one pixel of `quad` covers. In perspective, a
  /// picture may be far away.
  float UnitsPerPixel(const Quad& quad, Vec2 units) const;
  /// Forgets what was gathered so far if `quad`, which lets nothing through, hides it all.
  void DropWhatIsHiddenBy(const Quad& quad);
  /// The top of `area` is at its least y.
  void Add(GLuint texture, const Quad& quad, const Rect& area, Vec4 ink);
  void AddGlyphs(const TextLayout& layout, const Pose& pose, Vec4 ink, bool isOutline);
  MaskSheet::Mask MaskFor(const MaskSheet::GlyphKey& key);

  PageCache& pages_;
  Tally& tally_;
  MaskSheet masks_;
  Program program_;
  Geometry geometry_;
  size_t indexedQuads_ = 0;

  const View* view_ = nullptr;
  bool amongModels_ = false;
  Vec3 daylight_{1};
  Rect scissor_;
  std::vector<Corner> corners_;
  std::vector<Batch> batches_;
};

}  // namespace engine::gl
