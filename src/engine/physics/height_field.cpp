/*
 * Blends the four heights around a point, first along x in two rows, then along z between them.
 */
#include "engine/physics/height_field.h"

namespace engine {

float HeightField::At(float x, float z) const {
  if (heights.empty()) return 0;
  const glm::ivec2 last(columns - 1, int(heights.size()) / columns - 1);
  const Vec2 place = glm::clamp((Vec2(x, z) - origin) / spacing, Vec2(0), Vec2(last));
  const glm::ivec2 low(place);
  // On the last row or column low is already the edge, and one more would read past it.
  const glm::ivec2 high = glm::min(low + 1, last);
  const Vec2 t = place - Vec2(low);
  const auto along = [&](int row) {
    return Lerp(heights[row * columns + low.x], heights[row * columns + high.x], t.x);
  };
  return Lerp(along(low.y), along(high.y), t.y);
}

}  // namespace engine
