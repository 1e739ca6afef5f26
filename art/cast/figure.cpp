/*
 * Gathers the clay, hard parts, points and clips of one character and turns them into a model.
 * Everything is made at human size, and Build applies the physique's scale once, at the end. Hard
 * parts are moved into the body's space and bound to a single bone, either within the shared body
 * or as a mesh of their own.
 */
#include "art/cast/figure.h"

#include "art/workshop/sculpt/surface.h"
#include "art/workshop/shapes/assembly.h"

namespace art::cast {
namespace {

/// Gear takes only a little of a zombie's tint, and what glows takes none.
constexpr uint8_t kGearTint = 60;

engine::Mesh MeshOf(const shapes::Shape& part, Figure::Seen seen) {
  engine::Mesh mesh = shapes::Rigid(part, {.reach = 0.04f, .rays = 8}).meshes.at(0);
  for (engine::Vertex& vertex : mesh.vertices)
    vertex.surface.a = vertex.surface.g > 0 ? 0 : kGearTint;
  // A near part has no coarse triangles and so vanishes at a distance, while a far one is drawn
  // there in full.
  mesh.coarseIndices = seen == Figure::Seen::Far ? mesh.indices : std::vector<uint32_t>();
  return mesh;
}

// Meshes, bones at rest, recorded poses and points all have to grow by the same factor, or parts
// would come away from their joints. Rotations don't depend on size and are left alone.
void Enlarge(engine::Model& model, float size) {
  for (engine::Mesh& mesh : model.meshes) {
    for (engine::Vertex& vertex : mesh.vertices) vertex.position *= size;
  }
  for (engine::Bone& bone : model.rig.bones) bone.rest.position *= size;
  for (engine::Clip& clip : model.rig.clips) {
    for (engine::Pose& pose : clip.poses) pose.position *= size;
  }
  for (engine::Point& point : model.points) point.pose.position *= size;
}

}  // namespace

Figure::Figure(const Physique& physique, const sculpt::Sculpture::Finishing& finishing)
    : physique(physique), skeleton(physique.bones), finishing_(finishing) {
  // The bones come first because FitApart finishes its mesh against this rig straight away.
  model_.rig.bones = skeleton.Bones();
  AddPoint("HeadPoint", skeleton.HeadSpace().position, "Head");
  AddPoint("BodyPoint", {0, 1.2f, 0}, "Spine");
  AddPoint("ThrowPoint", skeleton.Joint("FingersR"), "HandR");
}

void Figure::Fit(const shapes::Shape& part, const std::string& bone, Seen seen,
                 const engine::Pose& space) {
  body_.Fit(MeshOf(part.Transformed(space.Matrix()), seen), bone);
}

void Figure::FitToHead(const shapes::Shape& part, const std::string& bone, Seen seen) {
  Fit(part, bone, seen, skeleton.HeadSpace());
}

void Figure::Pin(const shapes::Shape& part, const sculpt::Clay& clay, Vec3 on, Seen seen) {
  // The slope is taken over three cells of the clay's grain, 0.012 for a grain of 0.004, so that
  // small bumps don't tilt the part. `on` is in the clay's own space, and the clay's placement
  // carries the result to the body's.
  const Vec3 normal = sculpt::NormalAt(clay.Shape(), on, 3 * clay.GrainOf().cell);
  Fit(part, *clay.PullsAt(on)[0].bone, seen,
      clay.Placement() * engine::Pose{on, engine::LookRotation(normal)});
}

void Figure::FitApart(std::string mesh, const shapes::Shape& part, const std::string& bone) {
  sculpt::Sculpture apart;
  apart.Fit(MeshOf(part, Seen::Near), bone);
  model_.meshes.push_back(apart.Finish(std::move(mesh), model_.rig, {}));
}

void Figure::AddPoint(std::string name, Vec3 at, std::string bone) {
  model_.points.push_back({std::move(name), {at}, std::move(bone)});
}

void Figure::AddState(engine::Clip clip, const rig::Motion& motion, float rate) {
  model_.rig.clips.push_back(rig::Record(std::move(clip), skeleton, motion, rate));
}

// Works on a copy, so building twice doesn't scale twice. The body goes in front of the meshes
// that were fitted apart.
engine::Model Figure::Build() const {
  engine::Model model = model_;
  model.meshes.insert(model.meshes.begin(), body_.Finish("Body", model.rig, finishing_));
  Enlarge(model, physique.size);
  return model;
}

}  // namespace art::cast
