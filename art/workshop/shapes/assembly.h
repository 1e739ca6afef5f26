#pragma once

#include <string>
#include <vector>

#include "art/workshop/shapes/motion.h"
#include "art/workshop/shapes/occlusion.h"
#include "art/workshop/shapes/shape.h"
#include "engine/assets/model.h"

namespace art::shapes {

/// Shapes, the rigid bones that carry them, named points and motions, on their way to being a
/// model. The bone "Root" is always there, and carries whatever names no other.
class Assembly {
 public:
  static constexpr const char* kRoot = "Root";

  explicit Assembly(Occlusion occlusion = {});

  /// `pivot` is in the model's space.
  void AddBone(std::string name, glm::vec3 pivot, const std::string& parent = kRoot);
  void Add(const Shape& shape, const std::string& bone = kRoot);
  /// As Add, for something that leaves its place, and so takes no shade from what lies round it.
  void AddLoose(const Shape& shape, const std::string& bone);
  /// Starts another mesh for the shapes that follow. The first is called "Body".
  void BeginMesh(std::string name);
  void AddPoint(std::string name, glm::vec3 at, const std::string& bone = kRoot,
                glm::vec3 turn = glm::vec3(0));
  void AddMotion(Motion motion);

  /// Shades and welds the shapes, and moves the whole to `placement`. With no motions the model is
  /// rigid. Throws on the name of a bone that was not added.
  engine::Model Build(const engine::Pose& placement = {}) const;

 private:
  struct Joint {
    std::string name;
    glm::vec3 pivot;
    int parent;
  };
  struct MeshStart {
    std::string name;
    size_t firstVertex;
  };

  int BoneIndex(const std::string& name) const;
  engine::Rig BuildRig(const engine::Pose& placement) const;

  Occlusion occlusion_;
  Shape shape_;
  /// For each of the shape's vertices.
  std::vector<uint8_t> boneOf_;
  std::vector<MeshStart> meshes_;
  /// The first vertex of each loose shape, and how many it has.
  std::vector<std::pair<size_t, size_t>> loose_;
  std::vector<Joint> joints_;
  std::vector<engine::Point> points_;
  std::vector<Motion> motions_;
};

/// A model with no moving parts.
engine::Model Rigid(const Shape& shape, Occlusion occlusion = {});

}  // namespace art::shapes
