/*
 * Draws a sprite or a plain rectangle, placed by its pivot. Bounds settles the area, and Paint
 * covers it with one quad or, through PaintWithBorder, with up to nine, so that the border keeps
 * its width while the middle stretches.
 */
#include "engine/widgets/sprite_renderer.h"

#include <array>

#include "engine/assets/atlas.h"
#include "engine/render/canvas.h"

namespace engine {
namespace {

/// The four lines that cut a rectangle into a rim and a middle, each as its x and its y.
using Cuts = std::array<Vec2, 4>;

Cuts Cut(const Rect& rect, Vec2 lowRim, Vec2 highRim) {
  return {rect.min, rect.min + lowRim, rect.max - highRim, rect.max};
}

Rect Piece(const Cuts& cuts, int column, int row) {
  return {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
}

void PaintWithBorder(Canvas& canvas, const Picture& picture, const Pose& pose, const Rect& bounds,
                     Vec4 ink) {
  const Vec2 low(picture.border.x, picture.border.y), high(picture.border.z, picture.border.w);
  const Vec2 room = bounds.Size() / glm::max(low + high, Vec2(1e-3f));
  // Rims too wide for the bounds shrink in proportion: 20 and 40 in a width of 30 give 0.5, so 10
  // and 20. The floor of 1e-3 above keeps an axis without a border from dividing by zero.
  const Vec2 squeeze = glm::min(room, Vec2(1));
  const Cuts shown = Cut(bounds, low * squeeze, high * squeeze);
  const Cuts source = Cut({Vec2(0), Vec2(1)}, low / picture.size, high / picture.size);

  // Neighbours get their corners from the same sums, so that no crack opens between them.
  auto corner = [&](int column, int row) { return pose.Apply({shown[column].x, shown[row].y, 0}); };
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Empty where a side has no border or the rims leave no middle.
      if (Piece(shown, column, row).IsEmpty()) continue;
      const Quad quad{corner(column, row), corner(column + 1, row), corner(column, row + 1),
                      corner(column + 1, row + 1)};
      canvas.AddPicture(picture, quad, ink, Piece(source, column, row));
    }
  }
}

}  // namespace

Rect SpriteRenderer::Bounds() const {
  Vec2 shown = size;
  if (!sprite.empty() && size == Vec2(0)) {
    shown = NaturalSize(sprite);
  } else if (!sprite.empty() && keepAspect) {
    const Vec2 natural = NaturalSize(sprite);
    // The tighter side decides: 200 by 50 in a size of 100 by 100 gives min(0.5, 2), so 100 by 25.
    shown = natural * std::min(size.x / natural.x, size.y / natural.y);
  }
  return {-pivot * shown, (1.f - pivot) * shown};
}

void SpriteRenderer::Paint(Canvas& canvas) const {
  const Pose& pose = Owner()->WorldPose();
  const Vec4 ink = Ink(ShownColor(), additive ? 1 : 0);
  if (sprite.empty()) {
    if (solid) canvas.AddFill(Quad::On(pose, Bounds()), ink);
    return;
  }
  const Picture& picture = FindPicture(sprite);
  if (picture.border == Vec4(0) || keepAspect) {
    canvas.AddPicture(picture, Quad::On(pose, Bounds()), ink);
  } else {
    PaintWithBorder(canvas, picture, pose, Bounds(), ink);
  }
}

}  // namespace engine
