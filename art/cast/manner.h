#pragma once

#include "art/cast/dead_moves.h"
#include "art/cast/figure.h"
#include "art/workshop/rig/gait.h"

namespace art::cast {

/// How one of the dead carries itself.
struct Manner {
  rig::Posture stance;
  /// Its "Run", from which a sprint and a shuffle are derived. Its speed is the model's, at full
  /// size.
  rig::Gait gait;
  rig::Motion (*blow)(const rig::Posture& stance) = Claw;
  /// How high a zombie springs with its blow, to reach over the wagon's sandbags.
  float pounce = 0.4f;
  /// Changes every posture of every state: to keep a fist closed, say.
  std::function<rig::Posture(rig::Posture)> habit = std::identity();
};

/// Gives a zombie all of its states. One with wings hovers through them until it dies.
void AnimateZombie(Figure& figure, const Manner& manner);
void AnimateBoss(Figure& figure, const Manner& manner);

}  // namespace art::cast
