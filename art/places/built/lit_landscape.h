#pragma once

#include "art/places/tools/landscape.h"

namespace art::places {

/// A landscape with lamps and fires, whose light is baked into its vertices.
class LitLandscape : public Landscape {
 public:
  struct Light {
    glm::vec3 at;
    uint32_t colour;
    float reach;
  };

  using Landscape::Landscape;

  void AddLight(const Light& light) { lights_.push_back(light); }
  engine::Model BuildLit() const;

 private:
  void Shine(engine::Vertex& vertex) const;

  std::vector<Light> lights_;
};

}  // namespace art::places
