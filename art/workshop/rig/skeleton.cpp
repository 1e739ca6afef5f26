/*
 * Lays out the bones at rest from the measures of a build. The constructor gives joints in the
 * model's space, and Grow turns each into an offset from its parent, keeping `bones_` and
 * `joints_` in step by index. The solver hangs postures on these offsets, and uses OnArm, OnLeg
 * and the rest turns to measure the limbs and undo their spread.
 */
#include "art/workshop/rig/skeleton.h"

#include <stdexcept>

namespace art::rig {
namespace {

constexpr float kArmSpread = 42;
constexpr float kLegSpread = 7;
constexpr float kShoulderHeight = 1.43f;
constexpr float kHipHeight = 0.92f;
constexpr float kAnkleHeight = 0.08f;

}  // namespace

std::string Sided(std::string_view bone, Side side) {
  return std::string(bone) + (side == Side::Left ? 'L' : 'R');
}

Skeleton::Skeleton(const Build& build) : build_(build) {
  // A parent must be grown before its children, since Grow looks it up by name. Hips come first
  // and alone have no parent; Solve relies on that when it starts from bone 1.
  Grow("Hips", "", {0, 0.96f, 0});
  Grow("Spine", "Hips", {0, 1.07f, -0.01f});
  Grow("Chest", "Spine", {0, 1.23f, -0.02f});
  Grow("Neck", "Chest", {0, 1.49f, -0.02f});
  Grow("Head", "Neck", HeadSpace().Apply({0, -0.06f, -0.02f}));
  // Shares the head's joint, so that Solve can scale the skull and jaw without the hat, which
  // hangs from Head.
  Grow("Skull", "Head", Joint("Head"));
  Grow("Jaw", "Skull", HeadSpace().Apply({0, -0.03f, 0}));
  Grow("Hat", "Head", HeadSpace().Apply({0, 0.06f, 0}));
  Grow("Gun", "Chest", {0, 1.2f, 0.7f});
  for (Side side : kSides) {
    auto grow = [&](std::string_view name, std::string_view parent, Vec3 joint) {
      const bool onTrunk = parent == "Chest" || parent == "Hips";
      Grow(Sided(name, side), onTrunk ? std::string(parent) : Sided(parent, side), joint);
    };
    grow("Shoulder", "Chest", OnArm(side, 0));
    grow("UpperArm", "Chest", OnArm(side, 0));
    grow("Forearm", "UpperArm", OnArm(side, 1));
    grow("Hand", "Forearm", OnArm(side, 2));
    grow("Fingers", "Hand", HandSpace(side).Apply({0, -0.085f, 0}));
    grow("Thigh", "Hips", OnLeg(side, 0));
    grow("Shin", "Thigh", OnLeg(side, 1));
    grow("Foot", "Shin", OnLeg(side, 2));
    if (!build.winged) continue;
    grow("Wing", "Chest", {Sign(side) * 0.07f, 1.4f, -0.12f});
    grow("WingTip", "Wing", {Sign(side) * 0.62f, 1.72f, -0.2f});
  }
}

Vec3 Skeleton::OnArm(Side side, float along) const {
  return Vec3(Sign(side) * build_.shoulder, kShoulderHeight, -0.01f) +
         ArmAtRest(side) * Vec3(0, -along * build_.arm / 2, 0);
}

Vec3 Skeleton::OnLeg(Side side, float along) const {
  const Vec3 down = LegAtRest(side) * -engine::kUp;
  // Dividing by `down.y` makes the heights exact in spite of the slant: 0.92 at the hip, 0.5 at
  // the knee and 0.08 at the ankle.
  return Vec3(Sign(side) * build_.hip, kHipHeight, 0) +
         down / down.y * (kAnkleHeight - kHipHeight) * along / 2.f;
}

Vec3 Skeleton::StandingAnkle(Side side) const { return {Sign(side) * build_.hip, kAnkleHeight, 0}; }

engine::Pose Skeleton::HeadSpace() const {
  return {{0, 1.49f + build_.neck + 0.07f * build_.head, build_.jut},
          engine::kNoRotation,
          Vec3(build_.head)};
}

engine::Pose Skeleton::HandSpace(Side side) const {
  return {OnArm(side, 2), ArmAtRest(side), Vec3(build_.hand)};
}

void Skeleton::Grow(std::string name, std::string_view parent, Vec3 joint) {
  const int above = parent.empty() ? -1 : Index(parent);
  // Subtraction is enough because joints at rest are all given along the model's axes: Spine lies
  // 1.07 - 0.96 = 0.11 above Hips.
  bones_.push_back({std::move(name), above, {above < 0 ? joint : joint - joints_[above]}});
  joints_.push_back(joint);
}

int Skeleton::Index(std::string_view bone) const {
  const auto found = std::ranges::find(bones_, bone, &engine::Bone::name);
  if (found == bones_.end()) throw std::invalid_argument("there is no bone " + std::string(bone));
  return static_cast<int>(found - bones_.begin());
}

engine::Quat Skeleton::LegAtRest(Side side) {
  return engine::Euler({0, 0, Sign(side) * kLegSpread});
}

// Postures count from an arm hanging straight down, so the solver multiplies by the inverse of
// this turn.
engine::Quat Skeleton::ArmAtRest(Side side) {
  return engine::Euler({0, 0, Sign(side) * kArmSpread});
}

}  // namespace art::rig
