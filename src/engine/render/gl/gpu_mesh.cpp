#include "engine/render/gl/gpu_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>

namespace engine::gl {
namespace {

/// A cluster is cut in two while it has more triangles than this and is longer than that.
constexpr size_t kClusterTriangles = 400;
constexpr float kClusterLength = 5;

/// As the driver reads it: the fewer bytes it fetches for a vertex, the sooner it is shaded.
struct GpuVertex {
  Vec3 position;
  /// Signed, ten bits to an axis, and in the last two the axis that the grime is projected along,
  /// less 1. The shaders work out the grime's place from that.
  uint32_t normal;
  glm::u8vec4 bones, weights, color, surface;
};

uint32_t Packed(Vec3 normal, int grimeAxis) {
  uint32_t packed = uint32_t(grimeAxis - 1) << 30;
  for (int axis = 0; axis < 3; ++axis) {
    const auto steps = int32_t(std::lround(std::clamp(normal[axis], -1.f, 1.f) * 511));
    packed |= (uint32_t(steps) & 0x3ff) << (10 * axis);
  }
  return packed;
}

struct Triangle {
  std::array<uint32_t, 3> corners;
  Vec3 centre;
  /// As long as twice its area.
  Vec3 normal;
  /// As a cluster counts them.
  int influences;
};

struct Extent {
  Vec3 min{std::numeric_limits<float>::max()}, max{std::numeric_limits<float>::lowest()};

  void Add(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  bool IsEmpty() const { return min.x > max.x; }
};

int LongestAxis(Vec3 v) { return v.x >= v.y && v.x >= v.z ? 0 : v.y >= v.z ? 1 : 2; }

/// The bones that the shaders blend for a vertex: one, two or four.
int Influences(const Vertex& vertex) {
  int used = 4;
  while (used > 1 && vertex.weights[used - 1] == 0) --used;
  return used == 3 ? 4 : used;
}

std::vector<Triangle> TrianglesOf(const Mesh& mesh, const std::vector<uint32_t>& indices,
                                  bool hasBones) {
  std::vector<Triangle> triangles;
  triangles.reserve(indices.size() / 3);
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const std::array corners = {indices[i], indices[i + 1], indices[i + 2]};
    auto at = [&](size_t corner) { return mesh.vertices[corners[corner]].position; };
    int influences = 0;
    for (const uint32_t corner : corners)
      influences = std::max(influences, Influences(mesh.vertices[corner]));
    triangles.push_back({corners, (at(0) + at(1) + at(2)) / 3.f,
                         glm::cross(at(1) - at(0), at(2) - at(0)), hasBones ? influences : 0});
  }
  return triangles;
}

/// Lays triangles out cluster by cluster. The grime is projected along the axis that a triangle
/// faces, so a vertex is repeated where that axis changes.
class Builder {
 public:
  std::vector<GpuVertex> vertices;
  std::vector<uint32_t> indices;

  Builder(const Mesh& mesh, bool hasBones) : mesh_(mesh), hasBones_(hasBones) {}

  std::vector<GpuMesh::Cluster> Add(std::vector<Triangle> triangles) {
    copies_.assign(mesh_.vertices.size(), {kNone, kNone, kNone});
    std::ranges::stable_sort(triangles, {}, &Triangle::influences);
    std::vector<GpuMesh::Cluster> clusters;
    for (auto group = triangles.begin(); group != triangles.end();) {
      const auto end = std::ranges::find_if(group, triangles.end(), [&](const Triangle& triangle) {
        return triangle.influences != group->influences;
      });
      Split({group, end}, clusters);
      group = end;
    }
    return clusters;
  }

  std::vector<GpuMesh::Box> BoxesFrom(size_t firstIndex) const {
    std::vector<Extent> extents(hasBones_ ? kMaxBones : 1);
    for (const uint32_t index : std::span(indices).subspan(firstIndex)) {
      const GpuVertex& vertex = vertices[index];
      for (int i = 0; i < 4; ++i) {
        if (vertex.weights[i] > 0) extents[vertex.bones[i]].Add(vertex.position);
      }
    }
    std::vector<GpuMesh::Box> boxes;
    for (int bone = 0; bone < ssize(extents); ++bone) {
      const auto& [min, max] = extents[bone];
      if (!extents[bone].IsEmpty()) boxes.push_back({bone, (min + max) / 2.f, (max - min) / 2.f});
    }
    return boxes;
  }

 private:
  static constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();

  void Split(std::span<Triangle> triangles, std::vector<GpuMesh::Cluster>& clusters) {
    Extent extent;
    Vec3 mean(0);
    for (const Triangle& triangle : triangles) {
      extent.Add(triangle.centre);
      mean += triangle.centre / float(triangles.size());
    }
    const int axis = LongestAxis(extent.max - extent.min);
    if (triangles.size() > kClusterTriangles && (extent.max - extent.min)[axis] > kClusterLength) {
      const float cut = (mean[axis] + (extent.min + extent.max)[axis] / 2) / 2;
      // The side of the model's origin comes first. The player looks at a place from there, so it
      // is drawn from near to far. Stable, so that neighbours share their vertices' work.
      const auto beyond = std::ranges::stable_partition(triangles, [&](const Triangle& triangle) {
        return (triangle.centre[axis] < cut) == (cut > 0);
      });
      Split(triangles.first(triangles.size() - beyond.size()), clusters);
      Split(beyond, clusters);
      return;
    }
    const size_t first = indices.size();
    for (const Triangle& triangle : triangles) Append(triangle);
    clusters.push_back(
        {int(first), int(indices.size() - first), triangles.front().influences, BoxesFrom(first)});
  }

  /// Of the axes that would not smear the grime, the one that needs the fewest new vertices.
  int ProjectionAxis(const Triangle& triangle) const {
    constexpr float kLeastFacing = 0.45f;
    Vec3 merit = glm::abs(Normalized(triangle.normal * 1e6f));
    for (int axis = 0; axis < 3; ++axis) {
      if (merit[axis] < kLeastFacing) continue;
      for (const uint32_t corner : triangle.corners) merit[axis] += copies_[corner][axis] != kNone;
    }
    return LongestAxis(merit);
  }

  void Append(const Triangle& triangle) {
    const int axis = ProjectionAxis(triangle);
    for (const uint32_t corner : triangle.corners) {
      uint32_t& copy = copies_[corner][axis];
      if (copy == kNone) {
        copy = uint32_t(vertices.size());
        vertices.push_back(Projected(mesh_.vertices[corner], axis));
      }
      indices.push_back(copy);
    }
  }

  GpuVertex Projected(Vertex vertex, int axis) const {
    if (!hasBones_) {
      vertex.bones = Vertex().bones;
      vertex.weights = Vertex().weights;
    }
    return {.position = vertex.position,
            .normal = Packed(vertex.normal, axis),
            .bones = vertex.bones,
            .weights = vertex.weights,
            .color = vertex.color,
            .surface = vertex.surface};
  }

  const Mesh& mesh_;
  bool hasBones_;
  /// For each vertex of the mesh and each axis, where its copy is in `vertices`.
  std::vector<std::array<uint32_t, 3>> copies_;
};

float TypicalEdge(const std::vector<Triangle>& triangles) {
  float sum = 0;
  for (const Triangle& triangle : triangles) sum += std::sqrt(glm::length(triangle.normal));
  return triangles.empty() ? 0 : sum / float(triangles.size());
}

}  // namespace

GpuMesh::GpuMesh(const Mesh& mesh, bool hasBones, float grimeSpan)
    : geometry(sizeof(GpuVertex), {{3, GL_FLOAT, offsetof(GpuVertex, position)},
                                   {4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, bones)},
                                   {4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, weights), true},
                                   {4, GL_INT_2_10_10_10_REV, offsetof(GpuVertex, normal), true},
                                   {4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, color), true},
                                   {4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, surface), true}}),
      grimeSpan(grimeSpan) {
  Builder builder(mesh, hasBones);
  fine = builder.Add(TrianglesOf(mesh, mesh.indices, hasBones));
  boxes = builder.BoxesFrom(0);
  for (const Cluster& cluster : fine) influences = std::max(influences, cluster.influences);
  std::vector<Triangle> coarseTriangles = TrianglesOf(mesh, mesh.coarseIndices, hasBones);
  coarseEdge = TypicalEdge(coarseTriangles);
  coarse = builder.Add(std::move(coarseTriangles));
  geometry.SetVertices(builder.vertices);
  geometry.SetIndices(builder.indices);
}

std::vector<GpuMesh> UploadMeshes(const Model& model) {
  // Small things are seen from close by, so their grime is finer.
  constexpr float kFinestSpan = 0.6f, kCoarsestSpan = 4.5f, kSpanPerLength = 0.6f;
  Extent extent;
  for (const Mesh& mesh : model.meshes) {
    for (const Vertex& vertex : mesh.vertices) extent.Add(vertex.position);
  }
  const float length = extent.IsEmpty() ? 0 : glm::distance(extent.min, extent.max);
  const float span = std::clamp(length * kSpanPerLength, kFinestSpan, kCoarsestSpan);

  std::vector<GpuMesh> meshes;
  for (const Mesh& mesh : model.meshes) meshes.emplace_back(mesh, !model.rig.bones.empty(), span);
  return meshes;
}

}  // namespace engine::gl
