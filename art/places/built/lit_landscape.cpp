/*
 * Builds the landscape, then tints each vertex by the lamps in reach and stores part of that light
 * as glow.
 */
#include "art/places/built/lit_landscape.h"

namespace art::places {

using glm::vec3;

engine::Model LitLandscape::BuildLit() const {
  engine::Model model = Build();
  for (engine::Mesh& mesh : model.meshes) {
    for (engine::Vertex& vertex : mesh.vertices) Shine(vertex);
  }
  return model;
}

void LitLandscape::Shine(engine::Vertex& vertex) const {
  // Glow takes the place of grime and of the sun, so some room is left for both.
  constexpr float kMostGlow = 0.6f, kBrightness = 1.9f;
  uint8_t& glow = vertex.surface.y;
  // What glows by itself keeps its own colour.
  if (glow > 0) return;

  vec3 received(0);
  for (const Light& light : lights_) {
    const vec3 way = light.at - vertex.position;
    const float distance = glm::length(way) + 0.01f;
    // A surface side-on to a lamp still gets a quarter; one turned well away gets nothing.
    const float facing = 0.25f + 0.75f * glm::dot(way / distance, vertex.normal);
    received += shapes::Rgb(light.colour) * Ramp(distance, light.reach, light.reach * 0.15f) *
                std::max(facing, 0.f);
  }
  const float strongest = std::max({received.r, received.g, received.b});
  // Also keeps the division by strongest below away from zero.
  if (strongest < 0.02f) return;

  const float amount = std::min(strongest * 1.3f, 1.f);
  const vec3 tint = glm::mix(vec3(1), received / strongest * kBrightness, amount);
  vertex.color = {glm::min(vec3(vertex.color) * tint, 255.f), vertex.color.a};
  // At full light and alpha 200 this gives 120.
  glow = uint8_t(amount * kMostGlow * float(vertex.color.a));
}

}  // namespace art::places
