#pragma once

#include <array>

#include "engine/core/math.h"

namespace art::rig {

using engine::Vec3;

enum class Side { Left, Right };
inline constexpr Side kSides[] = {Side::Left, Side::Right};

/// The sign of x on that side of a figure.
constexpr float Sign(Side side) { return side == Side::Left ? -1 : 1; }

/// Angles from hanging straight down, palm to the thigh, however the back is bent.
struct Arm {
  /// Forward and up.
  float raise = 0;
  float spread = 10;
  float elbow = 15;
  /// Swings the bent forearm in toward the body.
  float twist = 0;
  /// Turns the palm backward.
  float roll = 20;
  /// Bends the hand toward its palm.
  float wrist = 0;
  float curl = 10;
  /// At 1 the hand is on the gun, and the angles of the arm count for nothing.
  float hold = 0;
};

struct Foot {
  /// From under its hip.
  Vec3 at{0};
  /// Up on its toes; back on its heel when negative.
  float pitch = 0;
  /// Toes and knee outward.
  float splay = 8;
};

/// Something that is carried: where it is and its Euler angles.
struct Carried {
  Vec3 at{0};
  Vec3 turn{0};
};

/// How a figure of human size holds itself, as plain numbers that can be mixed. Turns are Euler
/// angles: forward, to its right, and leaning to its left.
struct Posture {
  /// From where they are at rest.
  Vec3 hips{0};
  Vec3 pelvis{0};
  /// Of the chest, from the pelvis.
  Vec3 back{0};
  /// In the model's space, so a stare stays put while the body heaves.
  Vec3 head{0};
  float jaw = 0;
  /// Left, then right.
  std::array<Arm, 2> arms;
  std::array<Foot, 2> feet;
  /// From the chest's joint, along the model's axes.
  Carried gun;
  /// In the model's space, as far as `hatOff` says.
  Carried hat;
  float hatOff = 0;
  /// The size of the skull.
  float skull = 1;
  /// The wings' angle above level, and that of their tips from there.
  float flap = 0;
  float flapTip = 0;

  Arm& ArmOn(Side side) { return arms[side == Side::Right]; }
  const Arm& ArmOn(Side side) const { return arms[side == Side::Right]; }
  Foot& FootOn(Side side) { return feet[side == Side::Right]; }
  const Foot& FootOn(Side side) const { return feet[side == Side::Right]; }

  // Copies with something added.
  Posture Shift(Vec3 by) const;
  Posture Tip(Vec3 by) const;
  Posture Bend(Vec3 by) const;
  Posture Look(Vec3 by) const;
  /// Hips and feet together.
  Posture Lift(float by) const;

  // Copies with something replaced.
  Posture Gape(float degrees) const;
  Posture Left(const Arm& arm) const;
  Posture Right(const Arm& arm) const;
  Posture Arms(const Arm& arm) const { return Left(arm).Right(arm); }
  Posture Feet(const Foot& left, const Foot& right) const;
  Posture Gun(const Carried& carried) const;
};

}  // namespace art::rig
