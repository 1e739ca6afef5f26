#include "art/workshop/rig/skeleton.h"

namespace art::rig {
namespace {

using engine::Euler;
using engine::Pose;
using engine::Quat;
using engine::Slerp;

/// A limb is never pulled quite straight, or its joint would snap.
constexpr float kStraightest = 0.995f;
/// The share of a hand's roll that its forearm takes.
constexpr float kForearmRoll = 0.4f;

/// The turns of a limb's two bones from hanging straight down.
struct Bend {
  Quat upper;
  Quat lower;
};

/// Two bones of `length` each that span `reach`, their joint toward `pole`. `facing` is 1 for a
/// joint that points forward when the limb hangs, and -1 for one that points back.
Bend Reach(Vec3 reach, float length, Vec3 pole, float facing) {
  const Vec3 down = glm::normalize(reach);
  const Vec3 ahead = glm::normalize(pole - down * glm::dot(pole, down)) * facing;
  const Quat straight = glm::quat_cast(glm::mat3(glm::cross(-down, ahead), -down, ahead));
  const float angle =
      facing * glm::degrees(std::acos(std::min(glm::length(reach) / (2 * length), kStraightest)));
  return {straight * Euler({-angle, 0, 0}), straight * Euler({angle, 0, 0})};
}

Quat FootTurn(const Foot& foot, Side side) {
  return Euler({foot.pitch, Sign(side) * foot.splay, 0});
}

/// A foot rocks on its toes or on its heel.
Vec3 Ankle(const Foot& foot, Side side, Vec3 atRest) {
  const Vec3 pivot(0, -atRest.y, foot.pitch > 0 ? 0.15f : -0.06f);
  return atRest + foot.at + Euler({0, Sign(side) * foot.splay, 0}) * pivot -
         FootTurn(foot, side) * pivot;
}

/// Where a wrist lies on a gun whose origin is the top of its grip.
Pose Grip(Side side) {
  if (side == Side::Right) return {{0.04f, -0.05f, -0.095f}, Euler({-85, 0, 0})};
  return {{-0.07f, -0.04f, 0.17f}, Euler({0, 48, 80}) * Euler({-90, 0, 0})};
}

}  // namespace

/// Works out the bones of one posture in the model's space, from the hips outward.
class Skeleton::Solver {
 public:
  Solver(const Skeleton& skeleton, const Posture& posture)
      : skeleton_(skeleton), posture_(posture), placed_(skeleton.bones_.size()) {}

  std::vector<Pose> Run() {
    PlaceTrunk();
    PlaceHead();
    for (Side side : kSides) {
      PlaceArm(side);
      PlaceLeg(side);
      if (skeleton_.build_.winged) PlaceWing(side);
    }
    std::vector<Pose> local = placed_;
    for (size_t i = 1; i < local.size(); ++i) {
      const Pose& parent = placed_[skeleton_.bones_[i].parent];
      local[i] = {parent.Unapply(placed_[i].position),
                  glm::conjugate(parent.rotation) * placed_[i].rotation};
    }
    local[skeleton_.Index("Skull")].scale = Vec3(posture_.skull);
    return local;
  }

 private:
  Pose& Placed(std::string_view bone) { return placed_[skeleton_.Index(bone)]; }

  /// Hangs `bone` on its parent, turned by `turn` from its rest.
  Pose& Place(std::string_view bone, Quat turn) {
    const engine::Bone& rest = skeleton_.bones_[skeleton_.Index(bone)];
    return Placed(bone) = {placed_[rest.parent].Apply(rest.rest.position), turn};
  }

  void PlaceTrunk() {
    const Quat pelvis = Euler(posture_.pelvis);
    Placed("Hips") = {skeleton_.Joint("Hips") + posture_.hips, pelvis};
    Place("Spine", pelvis * Euler(posture_.back * 0.45f));
    const Pose& chest = Place("Chest", pelvis * Euler(posture_.back));
    Placed("Gun") = {chest.position + posture_.gun.at, Euler(posture_.gun.turn)};
  }

  void PlaceHead() {
    const Quat head = Euler(posture_.head);
    Place("Neck", Slerp(Placed("Chest").rotation, head, 0.3f));
    Place("Head", head);
    Place("Skull", head);
    Place("Jaw", head * Euler({posture_.jaw, 0, 0}));
    Pose& hat = Place("Hat", head);
    hat = Lerp(hat, {posture_.hat.at, Euler(posture_.hat.turn)}, posture_.hatOff);
  }

  void PlaceArm(Side side) {
    const Arm& arm = posture_.ArmOn(side);
    const float out = Sign(side);
    const Quat upper = Euler({-arm.raise, posture_.pelvis.y + posture_.back.y, out * arm.spread}) *
                       Euler({0, -out * arm.twist, 0});
    auto roll = [&](float share) { return Euler({0, -out * arm.roll * share, 0}); };
    const Quat lower = upper * Euler({-arm.elbow, 0, 0}) * roll(kForearmRoll);
    const Quat free = lower * roll(1 - kForearmRoll) * Euler({0, 0, -out * arm.wrist});

    const Pose grip = Placed("Gun") * Grip(side);
    const Vec3 shoulder = Place(Sided("UpperArm", side), upper).position;
    const Bend held =
        Reach(grip.position - shoulder, skeleton_.build_.arm / 2, {out * 0.6f, -1, -0.3f}, -1);
    const Quat hand = Slerp(free, grip.rotation, arm.hold);

    const Quat fromRest = glm::conjugate(ArmAtRest(side));
    const Quat raised = Slerp(upper, held.upper, arm.hold) * fromRest;
    // Turning half as far as the arm keeps the shoulder from collapsing under a raised one.
    Place(Sided("Shoulder", side), Slerp(Placed("Chest").rotation, raised, 0.5f));
    Place(Sided("UpperArm", side), raised);
    Place(Sided("Forearm", side), Slerp(lower, held.lower, arm.hold) * fromRest);
    Place(Sided("Hand", side), hand * fromRest);
    Place(Sided("Fingers", side), hand * Euler({0, 0, -out * arm.curl}) * fromRest);
  }

  void PlaceLeg(Side side) {
    const Foot& foot = posture_.FootOn(side);
    const Vec3 hip = Place(Sided("Thigh", side), engine::kNoRotation).position;
    const Vec3 reach = Ankle(foot, side, skeleton_.StandingAnkle(side)) - hip;
    const Vec3 hinge = Euler({0, Sign(side) * foot.splay, 0}) * engine::kRight;
    const float length = glm::distance(skeleton_.OnLeg(side, 0), skeleton_.OnLeg(side, 1));
    const Bend leg = Reach(reach, length, glm::cross(reach, hinge), 1);
    const Quat fromRest = glm::conjugate(LegAtRest(side));
    Place(Sided("Thigh", side), leg.upper * fromRest);
    Place(Sided("Shin", side), leg.lower * fromRest);
    Place(Sided("Foot", side), FootTurn(foot, side));
  }

  void PlaceWing(Side side) {
    auto beat = [&](float angle) { return Euler(Sign(side) * Vec3(0, angle * 0.5f, angle)); };
    const Quat root = Placed("Chest").rotation * beat(posture_.flap);
    Place(Sided("Wing", side), root);
    Place(Sided("WingTip", side), root * beat(posture_.flapTip));
  }

  const Skeleton& skeleton_;
  const Posture& posture_;
  std::vector<Pose> placed_;
};

std::vector<Pose> Skeleton::Solve(const Posture& posture) const {
  return Solver(*this, posture).Run();
}

Posture Skeleton::Settled(Posture posture) const {
  const Vec3 hips = Joint("Hips");
  for (Side side : kSides) {
    const float leg = glm::distance(OnLeg(side, 0), OnLeg(side, 2)) * kStraightest;
    const Vec3 reach = hips + posture.hips + Euler(posture.pelvis) * (OnLeg(side, 0) - hips) -
                       Ankle(posture.FootOn(side), side, StandingAnkle(side));
    const float highest =
        std::sqrt(std::max(leg * leg - reach.x * reach.x - reach.z * reach.z, 0.f));
    posture.hips.y -= std::max(reach.y - highest, 0.f);
  }
  return posture;
}

}  // namespace art::rig
