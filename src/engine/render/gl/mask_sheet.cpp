/*
 * Packs glyph masks and one soft blob into rows of a single one-channel texture. Glyph returns a
 * mask from its map, or rasterises it and has Place find room and upload it. When there is no
 * room, the caller has to draw what it gathered, call ForgetGlyphs and ask again.
 */
#include "engine/render/gl/mask_sheet.h"

#include <algorithm>

#include "engine/render/gl/textures.h"

namespace engine::gl {
namespace {

constexpr int kSide = 2048;
/// As a share of the font's size.
constexpr float kOutlineWidth = 0.05f;

/// Solid in the middle.
Typeface::Bitmap BlobBitmap() {
  constexpr int kBlobSide = 64;
  Typeface::Bitmap bitmap{.size = glm::ivec2(kBlobSide)};
  for (int y = 0; y < kBlobSide; ++y) {
    for (int x = 0; x < kBlobSide; ++x) {
      const float away = glm::length((Vec2(x, y) + 0.5f) / (kBlobSide / 2.f) - 1.f);
      bitmap.coverage.push_back(uint8_t(255 * (1 - glm::smoothstep(0.15f, 1.f, away))));
    }
  }
  return bitmap;
}

}  // namespace

MaskSheet::MaskSheet() : texture_(NewTexture(Unit::Picture, GL_R8, kSide, kSide)) {
  // Coverage is read in all four channels, so multiplying by the ink scales its alpha too.
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  ForgetGlyphs();
}

std::optional<MaskSheet::Mask> MaskSheet::Glyph(const GlyphKey& key) {
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  const float rim = key.isOutline ? std::max(1.f, float(key.pixelSize) * kOutlineWidth) : 0;
  const std::optional<Mask> mask =
      Place(Typeface::Of(key.font).Rasterise(key.glyph, key.pixelSize, key.shift, rim));
  // A failure is not stored, so the same key can succeed once the sheet is emptied.
  if (mask) glyphs_.emplace(key, *mask);
  return mask;
}

void MaskSheet::ForgetGlyphs() {
  glyphs_.clear();
  next_ = {0, 0};
  rowHeight_ = 0;
  // Placed first in an empty sheet, the blob fits and lands on the same spot each time. Its centre
  // has full coverage, so a fill can sample that single point.
  blob_ = Place(BlobBitmap())->area;
  solid_ = {blob_.Centre(), blob_.Centre()};
}

std::optional<MaskSheet::Mask> MaskSheet::Place(const Typeface::Bitmap& bitmap) {
  // Two clear pixels all round: one is shown, so that a turned edge is smooth, and filtering
  // reaches into the other.
  constexpr int kMargin = 2;
  const glm::ivec2 size = bitmap.size + 2 * kMargin;
  if (next_.x + size.x > kSide) next_ = {0, next_.y + std::exchange(rowHeight_, 0)};
  if (next_.y + size.y > kSide) return std::nullopt;

  std::vector<uint8_t> padded(size_t(size.x) * size.y);
  for (int y = 0; y < bitmap.size.y; ++y) {
    std::copy_n(bitmap.coverage.begin() + y * bitmap.size.x, bitmap.size.x,
                padded.begin() + (y + kMargin) * size.x + kMargin);
  }
  Bind(Unit::Picture, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, next_.x, next_.y, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE,
                  padded.data());

  const Vec2 bottomLeft(bitmap.offset.x, bitmap.offset.y - bitmap.size.y);
  // A bitmap of 10 by 12 takes up 14 by 16 and shows 12 by 14. Area and extent grow alike, so the
  // glyph is not stretched.
  const Mask mask{{Vec2(next_ + 1) / float(kSide), Vec2(next_ + size - 1) / float(kSide)},
                  {bottomLeft - 1.f, bottomLeft + Vec2(bitmap.size) + 1.f}};
  next_.x += size.x;
  rowHeight_ = std::max(rowHeight_, size.y);
  return mask;
}

}  // namespace engine::gl
