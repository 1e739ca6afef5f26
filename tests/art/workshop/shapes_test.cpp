/*
 * Checks solids by their geometry alone, and an assembly by the shading that it leaves in the
 * vertices. Each solid is walked as a list of triangles, whose volumes are summed and compared
 * with one worked out by hand.
 */
#include <gtest/gtest.h>

#include "art/workshop/shapes/assembly.h"
#include "art/workshop/shapes/solids.h"

namespace {

using namespace art::shapes;
using glm::vec3;

TEST(Shapes, SolidsAreClosedAndFaceOutward) {
  // A 3 by 2 rectangle with a 1 by 1 notch has an area of 5, so a slab 2 deep holds 10 and a prism
  // 1 deep holds 5.
  const Outline notched = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 0}};
  const std::tuple<const char*, Shape, float> cases[] = {
      {"bevelled box", Box({1, 2, 3}, 0.02f), 6},
      {"concave slab", Slab(notched, 2, 0.02f), 10},
      {"outline the other way round", Prism({notched.rbegin(), notched.rend()}, 0, 1), 5},
      {"rod", Rod({1, 1, 1}, {1, 4, 5}, 1, {.sides = 48, .bevel = 0.02f}), 15.7f},
      {"ball", Ball({1, 2, 1}, 48), 8.38f},
      {"bent tube", Tube({vec3(0), kZ * 9.f, {0, 1, 18}}, 1, {.sides = 48}), 56.7f},
      {"loft", Loft({{0, -1, 1, 4}, {3, -1, 1, 4}}, 0, 48), 18.85f},
      {"mirrored and divided", Box(vec3(1)).At(2, 0, 0).Paired().Divided(0.4f), 2},
  };
  for (const auto& [name, shape, expectedVolume] : cases) {
    SCOPED_TRACE(name);
    const std::span<const Vertex> corners = shape.Vertices();
    float volume = 0;
    vec3 opening(0);
    for (size_t i = 0; i < corners.size(); i += 3) {
      const vec3 a = corners[i].at;
      const vec3 across = glm::cross(corners[i + 1].at - a, corners[i + 2].at - a);
      ASSERT_GT(glm::dot(across, corners[i].normal), 0);
      // This is the signed volume of the tetrahedron between the origin and the triangle. Faces
      // turned away from the origin add and the others subtract, which leaves the solid's own
      // volume.
      volume += glm::dot(a, across) / 6;
      // Over a closed surface these vectors cancel out, so a missing triangle leaves a remainder.
      opening += across;
    }
    EXPECT_NEAR(volume, expectedVolume, expectedVolume * 0.02f);
    EXPECT_LT(glm::length(opening), 1e-3f);
  }
}

TEST(Shapes, ACoveredFaceIsShadedUnlessItIsLoose) {
  const Shape lid = Decal(Oblong(9, 9)).Facing(-kY).At(0, 0.1f, 0);
  const Shape tile = Decal(Oblong(1, 1)).Facing(kY);
  Assembly assembly({.reach = 1});
  // The lid goes in before the first BeginMesh and so lands in mesh 0, which makes Fixed mesh 1
  // and Loose mesh 2.
  assembly.Add(lid);
  assembly.BeginMesh("Fixed");
  assembly.Add(tile);
  assembly.BeginMesh("Loose");
  assembly.AddLoose(tile.At(2, 0, 0), Assembly::kRoot);

  const engine::Model model = assembly.Build();
  EXPECT_LT(model.meshes[1].vertices[0].color.a, 64);
  EXPECT_EQ(model.meshes[2].vertices[0].color.a, 255);
}

}  // namespace
