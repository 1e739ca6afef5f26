#pragma once

#include <string>
#include <vector>

#include "art/workshop/rig/posture.h"
#include "engine/animation/rig.h"

namespace art::rig {

/// The name of one of a pair of bones, such as "HandL".
std::string Sided(std::string_view bone, Side side);

/// The bones of someone 1.8 m tall, at rest with the legs a little apart and the arms held out.
/// Figures of any height are made at this size and scaled afterwards.
class Skeleton {
 public:
  struct Build {
    /// From the middle to the shoulder's joint, and to the hip's.
    float shoulder = 0.185f;
    float hip = 0.095f;
    /// From shoulder to wrist.
    float arm = 0.57f;
    float neck = 0.1f;
    /// How far the head is carried forward.
    float jut = 0.02f;
    /// The sizes of the head and the hands.
    float head = 1.15f;
    float hand = 1.15f;
    bool winged = false;
  };

  explicit Skeleton(const Build& build);

  const std::vector<engine::Bone>& Bones() const { return bones_; }
  /// A bone's joint at rest. Throws if there is no such bone.
  Vec3 Joint(std::string_view bone) const { return joints_[Index(bone)]; }
  /// 0 is the shoulder, 1 the elbow and 2 the wrist.
  Vec3 OnArm(Side side, float along) const;
  /// 0 is the hip, 1 the knee and 2 the ankle.
  Vec3 OnLeg(Side side, float along) const;
  /// Its origin is between the ears, level with the eyes.
  engine::Pose HeadSpace() const;
  /// Its origin is the wrist; the fingers point along -y and the thumb along +z.
  engine::Pose HandSpace(Side side) const;

  /// A pose for each bone, relative to its parent.
  std::vector<engine::Pose> Solve(const Posture& posture) const;
  /// `posture` with the hips lowered until both feet are within reach.
  Posture Settled(Posture posture) const;

 private:
  class Solver;

  void Grow(std::string name, std::string_view parent, Vec3 joint);
  int Index(std::string_view bone) const;
  static engine::Quat ArmAtRest(Side side);
  static engine::Quat LegAtRest(Side side);
  /// Where the ankle is when the foot stands under its hip.
  Vec3 StandingAnkle(Side side) const;

  Build build_;
  std::vector<engine::Bone> bones_;
  std::vector<Vec3> joints_;
};

}  // namespace art::rig
