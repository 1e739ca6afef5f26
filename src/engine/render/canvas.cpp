/*
 * Pulls a quad toward the viewer, along the view if orthographic, else by shrinking it about the
 * eye.
 */
#include "engine/render/canvas.h"

namespace engine {

Quad Canvas::Viewer::Nearer(const Quad& quad, float distance) const {
  constexpr float kLeastShare = 0.6f;
  const float away = glm::distance(position, (quad.bottomLeft + quad.topRight) / 2.f);
  // Moving 2 nearer from 10 away gives 0.8; from 2 away it stops at 0.6.
  const float share = away > 0 ? std::max(1 - distance / away, kLeastShare) : 1;
  auto move = [&](Vec3 corner) {
    return orthographic ? corner - forward * distance : position + (corner - position) * share;
  };
  return {move(quad.bottomLeft), move(quad.bottomRight), move(quad.topLeft), move(quad.topRight)};
}

}  // namespace engine
