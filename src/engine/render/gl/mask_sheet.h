#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "engine/render/gl/handle.h"
#include "engine/widgets/typeface.h"

namespace engine::gl {

/// One texture of shapes without colour: a solid patch, a soft blob, and glyphs at the very sizes
/// at which they are shown.
class MaskSheet {
 public:
  struct GlyphKey {
    Font font;
    uint32_t glyph;
    int pixelSize;
    /// In parts of a pixel, to the right.
    float shift;
    bool isOutline;

    auto operator<=>(const GlyphKey&) const = default;
  };
  struct Mask {
    /// In parts of the sheet, with the mask's top at the least y.
    Rect area;
    /// In pixels from the pen, y up.
    Rect extent;
  };

  MaskSheet();

  GLuint Name() const { return texture_; }
  Rect Solid() const { return solid_; }
  Rect Blob() const { return blob_; }

  /// None when the sheet is full.
  std::optional<Mask> Glyph(const GlyphKey& key);
  void ForgetGlyphs();

 private:
  std::optional<Mask> Place(const Typeface::Bitmap& bitmap);

  Texture texture_;
  Rect solid_, blob_;
  std::map<GlyphKey, Mask> glyphs_;
  /// Masks fill it row by row.
  glm::ivec2 next_{0};
  int rowHeight_ = 0;
};

}  // namespace engine::gl
