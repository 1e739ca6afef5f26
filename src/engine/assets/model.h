#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/ext/vector_uint4_sized.hpp>

#include "engine/animation/rig.h"
#include "engine/core/math.h"
#include "engine/physics/height_field.h"

namespace engine {

struct Vertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  /// Red, green, blue, and how open it is to the sky (0 is fully occluded).
  glm::u8vec4 color{255};
  /// Gloss; glow (255 ignores light); how much grime shows; how much of the tint it takes.
  glm::u8vec4 surface{0, 0, 128, 255};
  glm::u8vec4 bones{0};
  /// They add up to 255.
  glm::u8vec4 weights{255, 0, 0, 0};
};

/// One draw call, culled and hidden as a whole. A triangle a, b, c faces along cross(b - a, c - a).
struct Mesh {
  std::string name;
  /// In model space, at rest.
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  /// Fewer triangles over the same vertices, for the distance. May be empty.
  std::vector<uint32_t> coarseIndices;
};

/// A named place on a model, such as a muzzle. It may carry a size as its scale.
struct Point {
  std::string name;
  /// In model space, at rest.
  Pose pose;
  /// The bone that it moves with, if any.
  std::string bone;
};

/// As many as the shaders have room for.
inline constexpr size_t kMaxBones = 64;

struct Model {
  std::vector<Mesh> meshes;
  /// No bones for something rigid.
  Rig rig;
  std::vector<Point> points;
  /// Only scenery has one.
  HeightField ground;

  /// Throws if there is none.
  const Point& PointNamed(std::string_view name) const;
};

/// A baked model such as "cast/hero", read once and shared. Throws if it is missing or damaged.
/// Any but scenery is kept while nobody holds it, until ForgetUnheldModels. Once it is drawn, its
/// meshes keep their names but lose their vertices and indices.
std::shared_ptr<const Model> LoadModel(std::string_view name);

/// Those that LoadModel keeps for later but nobody holds go, as when a scene has gone.
void ForgetUnheldModels();

/// For the renderer, once the meshes of one of LoadModel's models are on the graphics card, so
/// that they are not kept twice. Any other model is left as it is.
void ForgetGeometry(const std::shared_ptr<const Model>& model);
/// The same model, or one read again if its vertices and indices have been forgotten.
std::shared_ptr<const Model> WithGeometry(const std::shared_ptr<const Model>& model);

/// Adds the extension to `path`. Throws, saying why, if the model could not be drawn or animated.
void SaveModel(const Model& model, const std::filesystem::path& path);

}  // namespace engine
