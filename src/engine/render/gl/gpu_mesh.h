#pragma once

#include <vector>

#include "engine/assets/model.h"
#include "engine/render/gl/geometry.h"

namespace engine::gl {

/// A mesh on the graphics card. A large one is cut into clusters that are culled one by one.
struct GpuMesh {
  /// Around the vertices that one bone moves, at rest.
  struct Box {
    int bone;
    Vec3 centre, half;
  };
  struct Cluster {
    /// In indices.
    int first, count;
    /// The bones that a program has to blend for each vertex: 0 in a model without bones, 1, 2
    /// or 4. The triangles that fewer bones move are clusters of their own, and cost less.
    int influences;
    std::vector<Box> boxes;
  };

  Geometry geometry;
  std::vector<Cluster> fine, coarse;
  /// Around all of it.
  std::vector<Box> boxes;
  /// The most of any cluster.
  int influences = 0;
  /// The length of a typical edge of the coarse copy.
  float coarseEdge = 0;
  /// The grime repeats every this many metres.
  float grimeSpan;

  GpuMesh(const Mesh& mesh, bool hasBones, float grimeSpan);

  /// The fine triangles come first.
  int FineIndexCount() const { return fine.empty() ? 0 : fine.back().first + fine.back().count; }
};

/// One for each of the model's meshes.
std::vector<GpuMesh> UploadMeshes(const Model& model);

}  // namespace engine::gl
