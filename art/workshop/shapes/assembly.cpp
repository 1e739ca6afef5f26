/*
 * Collects shapes into one run of vertices and turns it into a model. Meshes and loose shapes are
 * remembered as positions in that run, so the order of calls matters: BeginMesh governs what is
 * added after it, and a bone must be added before a shape, point or child bone names it. Build
 * shades the whole run, cuts it into meshes, welds each one, and makes a rig if there are motions.
 */
#include "art/workshop/shapes/assembly.h"

#include <algorithm>
#include <stdexcept>

#include <meshoptimizer.h>

namespace art::shapes {
namespace {

using engine::Pose;
using glm::vec3;
using glm::vec4;

glm::u8vec4 Bytes(vec4 amounts) { return glm::round(glm::clamp(amounts, 0.f, 1.f) * 255.f); }

// Welding compares bytes, so the added 0.f counts: it turns -0 into 0, which are equal as numbers
// but differ as bytes.
engine::Vertex Packed(const Vertex& vertex, float openness, uint8_t bone, const Pose& placement) {
  // Rounding lets normals that differ only by arithmetic's error be welded.
  const vec3 normal = glm::round(placement.rotation * vertex.normal * 256.f) / 256.f + 0.f;
  return {.position = placement.Apply(vertex.at),
          .normal = glm::normalize(normal),
          .color = Bytes({vertex.colour, openness}),
          .surface = Bytes({vertex.gloss, vertex.glow, vertex.grime, 1}),
          .bones = {bone, 0, 0, 0}};
}

// Every three corners are a triangle. Corners weld only if everything in them matches, so hard
// edges and borders between colours stay split.
engine::Mesh Welded(std::string name, std::span<const engine::Vertex> corners) {
  engine::Mesh mesh{.name = std::move(name), .indices = std::vector<uint32_t>(corners.size())};
  // With no indices going in, the remap table gives each corner its new vertex, so it serves as
  // the index list as it is.
  mesh.vertices.resize(meshopt_generateVertexRemap(mesh.indices.data(), nullptr, corners.size(),
                                                   corners.data(), corners.size(),
                                                   sizeof(engine::Vertex)));
  for (size_t i = 0; i < corners.size(); ++i) mesh.vertices[mesh.indices[i]] = corners[i];
  meshopt_optimizeVertexCache(mesh.indices.data(), mesh.indices.data(), mesh.indices.size(),
                              mesh.vertices.size());
  return mesh;
}

}  // namespace

Assembly::Assembly(Occlusion occlusion)
    : occlusion_(occlusion), meshes_{{"Body", 0}}, joints_{{kRoot, vec3(0), -1}} {}

void Assembly::AddBone(std::string name, vec3 pivot, const std::string& parent) {
  // The parent is looked up at once, so parents always come before their children in joints_.
  joints_.push_back({std::move(name), pivot, BoneIndex(parent)});
}

void Assembly::Add(const Shape& shape, const std::string& bone) {
  shape_ += shape;
  // Fills in only the new vertices. After 30 earlier ones, a shape of 12 sets entries 30 to 41.
  boneOf_.resize(shape_.Vertices().size(), static_cast<uint8_t>(BoneIndex(bone)));
}

void Assembly::AddLoose(const Shape& shape, const std::string& bone) {
  // Must come before Add, while the size of boneOf_ is still the index of the shape's first
  // vertex.
  loose_.emplace_back(boneOf_.size(), shape.Vertices().size());
  Add(shape, bone);
}

void Assembly::BeginMesh(std::string name) { meshes_.push_back({std::move(name), boneOf_.size()}); }

void Assembly::AddPoint(std::string name, vec3 at, const std::string& bone, vec3 turn) {
  // The lookup makes an unknown bone throw here and not later.
  points_.push_back({std::move(name), {at, engine::Euler(turn)}, joints_[BoneIndex(bone)].name});
}

void Assembly::AddMotion(Motion motion) { motions_.push_back(std::move(motion)); }

engine::Model Assembly::Build(const Pose& placement) const {
  const std::span<const Vertex> vertices = shape_.Vertices();
  std::vector<float> openness = Openness(vertices, occlusion_);
  // Each loose shape is shaded again by itself, and this replaces what the first pass gave it.
  for (const auto& [first, count] : loose_) {
    std::ranges::copy(Openness(vertices.subspan(first, count), occlusion_),
                      openness.data() + first);
  }
  engine::Model model{.points = points_};
  for (size_t i = 0; i < meshes_.size(); ++i) {
    // A mesh ends where the next begins. Starts of 0 and 30 among 42 vertices give 0 to 29 and 30
    // to 41.
    const size_t end = i + 1 < meshes_.size() ? meshes_[i + 1].firstVertex : vertices.size();
    std::vector<engine::Vertex> corners;
    for (size_t v = meshes_[i].firstVertex; v < end; ++v) {
      corners.push_back(Packed(vertices[v], openness[v], boneOf_[v], placement));
    }
    // A mesh without shapes is dropped, even "Body" if BeginMesh comes before the first shape.
    if (!corners.empty()) model.meshes.push_back(Welded(meshes_[i].name, corners));
  }
  for (engine::Point& point : model.points) {
    point.pose = placement * point.pose;
    // Without motions there is no rig in which to find the bone.
    if (motions_.empty()) point.bone.clear();
  }
  if (!motions_.empty()) model.rig = BuildRig(placement);
  return model;
}

int Assembly::BoneIndex(const std::string& name) const {
  const auto joint = std::ranges::find(joints_, name, &Joint::name);
  if (joint == joints_.end()) throw std::invalid_argument("there is no bone called " + name);
  return static_cast<int>(joint - joints_.begin());
}

engine::Rig Assembly::BuildRig(const Pose& placement) const {
  engine::Rig rig;
  for (const auto& [name, pivot, parent] : joints_) {
    // Pivots are in the model's space but rests are relative to the parent: a pivot at height 1.5
    // under one at 1 rests at 0.5. The root takes the placement, and its children inherit it.
    rig.bones.push_back(
        {name, parent, parent < 0 ? placement : Pose{pivot - joints_[parent].pivot}});
  }
  for (const Motion& motion : motions_) {
    engine::Clip clip{motion.name, motion.duration, motion.loops, motion.next, motion.fadeIn};
    // Half a second at 30 frames gives 15 steps and 16 frames, as both ends are included. At least
    // one step keeps the division below from being by 0.
    const float steps =
        std::max(1.f, std::round(motion.duration * static_cast<float>(motion.framesPerSecond)));
    for (float step = 0; step <= steps; ++step) {
      const size_t first = clip.poses.size();
      // Each frame holds one pose for every bone, in the rig's order. With 5 bones, bone 2 of
      // frame 3 is at 17. Bones without a track stay at rest.
      for (const engine::Bone& bone : rig.bones) clip.poses.push_back(bone.rest);
      for (const auto& [bone, track] : motion.tracks) {
        Pose& pose = clip.poses[first + BoneIndex(bone)];
        // The track's pose is applied on top of the rest, so it is a change from rest and not a
        // place in the model.
        pose = pose * track(motion.duration * step / steps);
      }
    }
    rig.clips.push_back(std::move(clip));
  }
  return rig;
}

engine::Model Rigid(const Shape& shape, Occlusion occlusion) {
  Assembly assembly(occlusion);
  assembly.Add(shape);
  return assembly.Build();
}

}  // namespace art::shapes
