/*
 * Meshes the clay's form, thins the mesh and copies it out as a Shape.
 */
#include "art/workshop/shapes/sculpted.h"

#include "art/workshop/sculpt/surface.h"

namespace art::shapes {

Shape Sculpted(const sculpt::Clay& clay) {
  const sculpt::Form form = clay.Shape();
  const float cell = clay.GrainOf().cell;
  const sculpt::Surface fine = sculpt::Trace(form, cell);
  const sculpt::Surface surface = sculpt::Simplify(fine, fine.points, clay.GrainOf().triangles);

  std::vector<Vertex> points;
  for (const glm::vec3 point : surface.points) {
    // Paint and normal are worked out once for each point, then copied to the corners that use it.
    // The normal comes from the form, not from the thinned mesh, and `finished` makes a later In
    // leave the paint alone.
    const sculpt::Paint paint = clay.PaintAt(point, 0);
    points.push_back({.at = point,
                      .normal = sculpt::NormalAt(form, point, cell),
                      .colour = {paint.color.r, paint.color.g, paint.color.b},
                      .gloss = paint.gloss,
                      .glow = paint.glow,
                      .grime = paint.grime,
                      .finished = true});
  }
  std::vector<Vertex> corners;
  for (const uint32_t index : surface.indices) corners.push_back(points[index]);
  return Shape(std::move(corners));
}

}  // namespace art::shapes
