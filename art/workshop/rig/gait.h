#pragma once

#include "art/workshop/rig/motion.h"

namespace art::rig {

/// A way of walking or running. Lengths are metres and the rest degrees.
struct Gait {
  /// Metres a second at which the ground must pass for the feet to stay planted.
  float speed = 2;
  /// Seconds for a step with each foot.
  float period = 0.9f;
  /// The share of the period that a foot is down. Under a half is a run.
  float contact = 0.52f;
  /// How high a foot is picked up.
  float lift = 0.12f;
  /// From 0 to 1: how badly the right leg is dragged.
  float limp = 0;
  /// Of the hips: up and down, from side to side, and forward with each step.
  float bob = 0.025f;
  float sway = 0.035f;
  float lurch = 0.02f;
  /// Of the shoulders: rocking sideways, and turning against the hips.
  float rock = 5;
  float twist = 10;
  /// Of the head.
  float loll = 5;
  /// Of the left arm and the right.
  engine::Vec2 swing{20};
};

/// One period of `gait` on the spot, carrying the body as in `carriage`.
Motion Walk(const Skeleton& skeleton, const Posture& carriage, const Gait& gait);

}  // namespace art::rig
