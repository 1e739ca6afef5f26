/*
 * Turns shapes, which are plain runs of vertices, into meshes of distinct vertices and indices. A
 * Welder rounds each vertex and looks it up by its bytes, so those that round alike share one
 * index.
 */
#include "art/places/tools/packing.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace art::places {
namespace {

using glm::vec3;
using glm::vec4;

/// Rounding lets near twins be welded, and leaves far less to store.
template <class Vector>
Vector Rounded(Vector value, float steps) {
  // Adding 0 turns -0 into +0; the two are equal as numbers but differ in the bytes that ByBytes
  // compares.
  return glm::round(value * steps) / steps + 0.f;
}

glm::u8vec4 Bytes(vec4 amounts) { return glm::round(glm::clamp(amounts, 0.f, 1.f) * 255.f); }

class Welder {
 public:
  explicit Welder(engine::Mesh& mesh) : mesh_(mesh) {}

  std::vector<uint32_t> Indices(const shapes::Shape& shape, std::span<const float> openness) {
    std::vector<uint32_t> indices;
    for (const shapes::Vertex& vertex : shape.Vertices()) {
      // The count of indices so far is also the number of this vertex, and so its place in
      // `openness`.
      indices.push_back(IndexOf(vertex, openness.empty() ? 1 : openness[indices.size()]));
    }
    return indices;
  }

 private:
  struct ByBytes {
    bool operator()(const engine::Vertex& a, const engine::Vertex& b) const {
      return std::memcmp(&a, &b, sizeof a) < 0;
    }
  };

  uint32_t IndexOf(const shapes::Vertex& vertex, float openness) {
    const engine::Vertex packed{.position = Rounded(vertex.at, 256),
                                .normal = Rounded(vertex.normal, 24),
                                .color = Bytes({Rounded(vertex.colour, 85), Rounded(openness, 24)}),
                                .surface = Bytes({vertex.gloss, vertex.glow, vertex.grime, 1})};
    // The size is read before the push, so it is the index that a new vertex is about to get.
    const auto [entry, isNew] = known_.try_emplace(packed, uint32_t(mesh_.vertices.size()));
    if (isNew) mesh_.vertices.push_back(packed);
    return entry->second;
  }

  engine::Mesh& mesh_;
  std::map<engine::Vertex, uint32_t, ByBytes> known_;
};

}  // namespace

engine::Mesh Packed(std::string name, const shapes::Shape& shape, std::span<const float> openness) {
  engine::Mesh mesh{.name = std::move(name)};
  mesh.indices = Welder(mesh).Indices(shape, openness);
  return mesh;
}

engine::Mesh Packed(std::string name, const Prop& prop) {
  engine::Mesh mesh{.name = std::move(name)};
  // One welder serves both copies, so the coarse indices reuse fine vertices where they match, and
  // both point into one list.
  Welder welder(mesh);
  mesh.indices = welder.Indices(prop.fine, {});
  mesh.coarseIndices = welder.Indices(prop.coarse, {});
  return mesh;
}

}  // namespace art::places
