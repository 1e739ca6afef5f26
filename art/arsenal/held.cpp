/*
 * Turns a Gun into the model seen by the player: parts on bones, motions in metres, and only the
 * triangles that some frame can show. Held assembles the pieces, has the model built in the
 * camera's space, and then passes its meshes through EverSeen and Trimmed. The trimming must come
 * last, because it needs the finished rig and clips. Guns are measured in centimetres, so lengths
 * are scaled on their way into the assembly.
 */
#include "art/arsenal/held.h"

#include "art/arsenal/fittings.h"
#include "art/arsenal/handling.h"
#include "art/arsenal/hands.h"
#include "art/workshop/shapes/assembly.h"

namespace art::arsenal {
namespace {

using namespace shapes;
using engine::Pose;
using glm::vec3;

/// Turned in toward the crosshair, which also shows its side.
constexpr vec3 kAim{-3.2f, -12, 0};
/// Half the view at a depth of 1, with room for wide screens and for the camera's kick.
constexpr glm::vec2 kWidestView{0.86f, 0.39f};
/// A face that is turned away by less than this sine may still come round between two frames.
constexpr float kGrazing = 0.08f;

// Wraps the tracks so that positions come out in metres; rotations need no change. The lambda
// keeps its own copy of the old track, since a reference would end up calling itself.
Motion InMetres(Motion motion) {
  for (auto& [bone, track] : motion.tracks) {
    track = [inCentimetres = track](float time) {
      Pose pose = inCentimetres(time);
      pose.position *= kCentimetre;
      return pose;
    };
  }
  return motion;
}

Shape SpentCase(const Gun& gun) {
  if (gun.eject == vec3(0)) return {};
  const Shape spent = gun.mechanism == Mechanism::Pump ? ShotShell().At(0, 0, -3)
                                                       : Round(-1.3f, 1.3f, 0.45f, 0, 6).In(kBrass);
  return spent.At(gun.eject);
}

// The eye is at the origin and looks along +z. Lengths go back to centimetres first, because cross
// products of tiny edges in metres are close to zero. One corner is enough for the facing test, as
// the sign is the same across the plane.
bool FacesTheEye(vec3 a, vec3 b, vec3 c) {
  const vec3 normal = engine::Normalized(glm::cross((b - a) / kCentimetre, (c - a) / kCentimetre));
  if (glm::dot(normal, glm::normalize(a)) > kGrazing) return false;
  auto inside = [](vec3 p) {
    return glm::vec4(kWidestView * p.z - glm::vec2(p), kWidestView * p.z + glm::vec2(p));
  };
  // Rejects a triangle only if its three corners lie beyond the same side of the view, so a large
  // one that spans the view is kept.
  return glm::all(
      glm::greaterThan(glm::max(inside(a), glm::max(inside(b), inside(c))), glm::vec4(0)));
}

/// For each triangle, whether any frame of any state shows it.
std::vector<bool> EverSeen(const engine::Mesh& mesh, const engine::Rig& rig) {
  const std::vector<Pose> rest = rig.RestInModelSpace();
  std::vector<bool> seen(mesh.indices.size() / 3);
  for (const engine::Clip& clip : rig.clips) {
    // Poses are stored frame after frame, one per bone, so their number must be a multiple of the
    // bone count.
    for (auto frame = clip.poses.begin(); frame != clip.poses.end(); frame += std::ssize(rest)) {
      std::vector<Pose> pose(frame, frame + std::ssize(rest));
      rig.ToModelSpace(pose);
      auto posed = [&](size_t corner) {
        const engine::Vertex& vertex = mesh.vertices[mesh.indices[corner]];
        // Follows the first bone alone, so vertices must be bound rigidly to one.
        return pose[vertex.bones[0]].Apply(rest[vertex.bones[0]].Unapply(vertex.position));
      };
      for (size_t i = 0; i < seen.size(); ++i) {
        if (!seen[i]) seen[i] = FacesTheEye(posed(3 * i), posed(3 * i + 1), posed(3 * i + 2));
      }
    }
  }
  return seen;
}

// Shared vertices are kept once and renumbered by first use. Only the name carries over otherwise,
// so a new Mesh field must be copied here too.
engine::Mesh Trimmed(const engine::Mesh& mesh, const std::vector<bool>& wanted) {
  engine::Mesh trimmed{.name = mesh.name};
  std::map<uint32_t, uint32_t> renumbered;
  for (size_t i = 0; i < mesh.indices.size(); ++i) {
    if (!wanted[i / 3]) continue;
    const auto [entry, fresh] = renumbered.try_emplace(mesh.indices[i], trimmed.vertices.size());
    if (fresh) trimmed.vertices.push_back(mesh.vertices[entry->first]);
    trimmed.indices.push_back(entry->second);
  }
  return trimmed;
}

}  // namespace

engine::Model Held(const Gun& gun) {
  Assembly held({.reach = 0.05f, .rays = 20});
  auto part = [&](const char* bone, vec3 pivot, const Shape& shape) {
    held.AddBone(bone, pivot * kCentimetre);
    held.AddLoose(shape.Scaled(kCentimetre), bone);
  };
  // The right arm joins the body and has no bone of its own, unlike the left.
  held.Add((gun.body + RightArm(gun.right)).Scaled(kCentimetre));
  part(kAction, gun.action.at, gun.action.shape);
  part(kFeed, gun.feed.at, gun.feed.shape);
  part(kCase, gun.eject, SpentCase(gun));
  part(kLeftHand, gun.left.at, LeftArm(gun.left));
  held.AddPoint("Muzzle", gun.muzzle * kCentimetre);
  held.AddPoint("Eject", gun.eject * kCentimetre);
  for (const Motion& motion : Handling(gun)) held.AddMotion(InMetres(motion));

  engine::Model model = held.Build({gun.carry * kCentimetre, engine::Euler(kAim)});
  for (engine::Mesh& mesh : model.meshes) mesh = Trimmed(mesh, EverSeen(mesh, model.rig));
  return model;
}

}  // namespace art::arsenal
