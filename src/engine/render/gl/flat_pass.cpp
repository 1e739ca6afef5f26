/*
 * Turns sprites, solid areas, soft blobs and text into quads and draws them in the order they were
 * added. The Add calls append to a list of corners and a list of batches, each a run of quads with
 * one texture and scissor; Flush uploads the corners at once and issues one draw per batch. Begin
 * has to come first, as culling, text sizes and haze read the view that it stores. Fills, blobs
 * and glyphs share the mask sheet's texture, so they can join one batch.
 */
#include "engine/render/gl/flat_pass.h"

#include <cmath>
#include <limits>

#include "engine/assets/atlas.h"
#include "engine/render/gl/scene_block.h"
#include "engine/widgets/text_layout.h"

namespace engine::gl {
namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerInk;
out vec2 uv;
flat out vec4 ink;

void main() {
  gl_Position = viewProjection * vec4(position, 1.0);
  uv = cornerUv;
  ink = cornerInk;
}
)";

// The bias keeps a picture that is shown at half its baked size on its sharpest copy.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
flat in vec4 ink;
out vec4 colour;

void main() { colour = texture(picture, uv, -0.75) * ink; }
)";

/// Up to this many pixels, upright text is rasterised at its own size and laid on whole pixels.
constexpr float kLargestExactText = 96;
constexpr float kLargestText = 320;
/// Below this many pixels, rounding a glyph's place would show as uneven spacing.
constexpr float kLargestShiftedText = 40;

/// How a text's glyphs are rasterised and placed.
struct Lettering {
  int pixelSize;
  /// Of the text's own space.
  float unitsPerPixel;
  /// Where the text's origin is in the window, if the glyphs lie on its pixels.
  std::optional<Vec2> origin;
};

// Unturned text in an orthographic view gets its own pixel size and an origin to snap to. The rest
// shares a ladder of sizes, as a mask for each size would soon fill the sheet.
Lettering LetteringFor(float size, const Pose& pose, const View& view) {
  const float scale = std::max(std::abs(pose.scale.x), std::abs(pose.scale.y)) *
                      view.PixelsPerUnit(view.Depth(pose.position));
  const float pixels = size * scale;
  // The diagonals agree if the text is not turned and its scales are equal and positive: an x
  // scale of -1 gives left plus up instead of right plus up. A zero x scale fails the strict
  // comparison, so 1 / scale stays finite.
  const Vec3 diagonal = pose.rotation * Vec3(pose.scale.x, pose.scale.y, 0);
  const Vec3 upright = (view.viewer.right + view.viewer.up) * std::abs(pose.scale.x);
  if (view.viewer.orthographic && pixels <= kLargestExactText &&
      glm::distance(diagonal, upright) < 1e-3f * std::abs(pose.scale.x)) {
    return {std::max(1, int(std::round(pixels))), 1 / scale, view.ToPixels(pose.position)};
  }
  // A few sizes serve for the rest, each somewhat too large, which keeps turned letters sharp.
  constexpr float kStepsPerDoubling = 3;
  // From 4 pixels up, the half step makes sizes 1.12 to 1.41 times too large before rounding down:
  // 100 pixels give 19.9 + 0.5, so step 21 and a size of 128. Above about 228 pixels the cap takes
  // over.
  const float step = std::ceil(std::log2(std::max(pixels, 4.f)) * kStepsPerDoubling + 0.5f);
  const int pixelSize = int(std::min(std::exp2(step / kStepsPerDoubling), kLargestText));
  return {pixelSize, size / float(pixelSize), std::nullopt};
}

// A quad's corners are bottom left, bottom right, top left and top right, in the order that Add
// pushes them. The second quad reads 4 5 6, 6 5 7.
std::vector<uint32_t> QuadIndices(size_t quads) {
  std::vector<uint32_t> indices;
  for (uint32_t first = 0; first < 4 * quads; first += 4) {
    for (const uint32_t corner : {0, 1, 2, 2, 1, 3}) indices.push_back(first + corner);
  }
  return indices;
}

bool operator==(const Rect& a, const Rect& b) { return a.min == b.min && a.max == b.max; }

}  // namespace

FlatPass::FlatPass(PageCache& pages, Tally& tally)
    : pages_(pages),
      tally_(tally),
      program_(kVertexShader, kFragmentShader),
      geometry_(sizeof(Corner), {{3, GL_FLOAT, offsetof(Corner, position)},
                                 {2, GL_FLOAT, offsetof(Corner, uv)},
                                 {4, GL_FLOAT, offsetof(Corner, ink)}}) {}

// Quads still waiting would be drawn with the new depth setting, so Flush what was gathered first.
// The scissor goes back to the whole viewport, so SetScissor has to follow this call.
void FlatPass::Begin(const View& view, bool amongModels) {
  view_ = &view;
  if (view.viewer.orthographic) pages_.RequireDetail(view.PixelsPerUnit(0));
  amongModels_ = amongModels;
  daylight_ = view.viewer.orthographic ? Vec3(1) : AverageLight(view.look);
  scissor_ = view.viewport;
}

void FlatPass::Flush() {
  if (batches_.empty()) return;
  // The index pattern does not depend on what the quads show, so it is rebuilt only to grow: 300
  // quads index 600, and a later 500 reuse them.
  if (const size_t quads = corners_.size() / 4; quads > indexedQuads_) {
    indexedQuads_ = 2 * quads;
    geometry_.SetIndices(QuadIndices(indexedQuads_));
  }
  geometry_.SetVertices(corners_, GL_STREAM_DRAW);

  program_.Use();
  Switch(GL_DEPTH_TEST, amongModels_);
  // Quads may be tested against the models' depth but write none, so a blended one does not cut
  // out what is added after it.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  int first = 0;
  for (const Batch& batch : batches_) {
    Bind(Unit::Picture, batch.texture);
    gl::SetScissor(batch.scissor);
    geometry_.Draw(6 * first, 6 * batch.quads, tally_);
    first += batch.quads;
  }
  corners_.clear();
  batches_.clear();
}

void FlatPass::WarmUp() {
  // A page is sampled one way with smaller copies and another without.
  const Texture page = Upload(Unit::Picture, WithSmallerCopies(Image(12, 12), 2), GL_CLAMP_TO_EDGE);
  const Texture plainPage =
      Upload(Unit::Picture, WithSmallerCopies(Image(12, 12), 0), GL_CLAMP_TO_EDGE);
  Add(page, {}, {}, Vec4(0));
  Add(plainPage, {}, {}, Vec4(0));
  Add(masks_.Name(), {}, {}, Vec4(0));
  // Both pages are deleted when this function returns, so their batches have to be drawn before
  // that.
  Flush();
}

float FlatPass::Clarity(Vec3 point) const {
  const Lighting::Look& look = view_->look;
  const float left = Clamp01((look.hazeEnd - glm::distance(point, view_->viewer.position)) /
                             std::max(look.hazeEnd - look.hazeStart, 1.f));
  return left * std::sqrt(left);
}

void FlatPass::AddPicture(const Picture& picture, const Quad& quad, Vec4 ink, const Rect& part) {
  if (PixelsOf(quad).IsEmpty()) return;
  if (picture.isOpaque && ink.a == 1) DropWhatIsHiddenBy(quad);
  auto place = [&](float x, float y) {
    // Heights in `part` count upwards and those in the page downwards, so the part's top, max.y,
    // gives the least y of the area.
    return picture.area.min + Vec2(x, 1 - y) * picture.area.Size();
  };
  Add(pages_.TextureOf(picture.page, UnitsPerPixel(quad, picture.size * part.Size())), quad,
      {place(part.min.x, part.max.y), place(part.max.x, part.min.y)}, ink);
}

float FlatPass::UnitsPerPixel(const Quad& quad, Vec2 units) const {
  if (!view_->viewer.orthographic) return std::numeric_limits<float>::infinity();
  const Vec2 corner = view_->ToPixels(quad.bottomLeft);
  return std::max(units.x / glm::distance(corner, view_->ToPixels(quad.bottomRight)),
                  units.y / glm::distance(corner, view_->ToPixels(quad.topLeft)));
}

void FlatPass::AddFill(const Quad& quad, Vec4 ink) {
  if (PixelsOf(quad).IsEmpty()) return;
  if (ink.a == 1) DropWhatIsHiddenBy(quad);
  Add(masks_.Name(), quad, masks_.Solid(), ink);
}

void FlatPass::AddBlob(const Quad& quad, Vec4 ink) { Add(masks_.Name(), quad, masks_.Blob(), ink); }

void FlatPass::AddText(const TextLayout& layout, const Pose& pose, Color fill, Color outline) {
  const Rect reach = Rect::Around(layout.bounds.Centre(), layout.bounds.Size() + layout.fittedSize);
  if (PixelsOf(Quad::On(pose, reach)).IsEmpty()) return;
  // All the rims go in before the first fill, or a letter's rim would cover its neighbour's fill.
  if (outline.a > 0) AddGlyphs(layout, pose, Ink(outline), true);
  AddGlyphs(layout, pose, Ink(fill), false);
}

Rect FlatPass::PixelsOf(const Quad& quad) const {
  if (!view_->viewer.orthographic) {
    const glm::mat3 halfAxes((quad.bottomRight - quad.bottomLeft) / 2.f,
                             (quad.topLeft - quad.bottomLeft) / 2.f, Vec3(0));
    return view_->Sees((quad.bottomLeft + quad.topRight) / 2.f, halfAxes) ? scissor_ : Rect();
  }
  Rect covered{view_->ToPixels(quad.bottomLeft), view_->ToPixels(quad.bottomLeft)};
  for (const Vec3& corner : {quad.bottomRight, quad.topLeft, quad.topRight}) {
    const Vec2 pixel = view_->ToPixels(corner);
    covered = {glm::min(covered.min, pixel), glm::max(covered.max, pixel)};
  }
  return covered.Intersection(scissor_);
}

void FlatPass::DropWhatIsHiddenBy(const Quad& quad) {
  // PixelsOf gives a bounding box, which a turned quad could fill without covering its corners,
  // hence this test. A scissor smaller than the viewport fails the comparison below, so nothing is
  // dropped then.
  const bool isUpright = glm::dot(quad.topLeft - quad.bottomLeft, view_->viewer.right) == 0;
  if (view_->viewer.orthographic && isUpright && PixelsOf(quad) == view_->viewport) {
    corners_.clear();
    batches_.clear();
  }
}

void FlatPass::Add(GLuint texture, const Quad& quad, const Rect& area, Vec4 ink) {
  if (batches_.empty() || batches_.back().texture != texture || batches_.back().scissor != scissor_)
    batches_.push_back({texture, scissor_, 0});
  ++batches_.back().quads;
  corners_.insert(corners_.end(), {{quad.bottomLeft, {area.min.x, area.max.y}, ink},
                                   {quad.bottomRight, area.max, ink},
                                   {quad.topLeft, area.min, ink},
                                   {quad.topRight, {area.max.x, area.min.y}, ink}});
}

void FlatPass::AddGlyphs(const TextLayout& layout, const Pose& pose, Vec4 ink, bool isOutline) {
  const auto [pixelSize, unitsPerPixel, origin] = LetteringFor(layout.fittedSize, pose, *view_);
  const float shiftsPerPixel = pixelSize <= kLargestShiftedText ? 3 : 1;
  for (const TextLayout::Glyph& glyph : layout.glyphs) {
    Vec2 pen = glyph.pen / unitsPerPixel;
    float shift = 0;
    if (origin) {
      const Vec2 exact = *origin + pen;
      // With three shifts a pixel, 10.4 gives pixel 10 and a shift of 1/3, while 10.9 goes to
      // pixel 11 and its negative rest becomes 0. With one, this is plain rounding.
      const float x = std::floor(exact.x + 0.5f / shiftsPerPixel);
      shift = std::max(0.f, std::round((exact.x - x) * shiftsPerPixel)) / shiftsPerPixel;
      pen = Vec2(x, std::round(exact.y)) - *origin;
    }
    const auto [area, extent] = MaskFor({layout.style.font, glyph.id, pixelSize, shift, isOutline});
    const Rect place{(pen + extent.min) * unitsPerPixel, (pen + extent.max) * unitsPerPixel};
    Add(masks_.Name(), Quad::On(pose, place), area, ink);
  }
}

MaskSheet::Mask FlatPass::MaskFor(const MaskSheet::GlyphKey& key) {
  if (const auto mask = masks_.Glyph(key)) return *mask;
  // Waiting quads refer to glyphs by their place in the sheet, so they are drawn before those
  // places are reused. A glyph too large for an empty sheet makes value() throw.
  Flush();
  masks_.ForgetGlyphs();
  return masks_.Glyph(key).value();
}

}  // namespace engine::gl
