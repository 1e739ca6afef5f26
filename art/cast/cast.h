#pragma once

#include "art/workshop/sculpt/sculpture.h"

namespace art::cast {

/// Twenty zombies may be in view, but only one boss or two people, and those at close quarters.
inline constexpr sculpt::Sculpture::Finishing kCrowd{.detail = 0.64f, .coarseDetail = 0.24f};
inline constexpr sculpt::Sculpture::Finishing kStar{.detail = 1.6f};

engine::Model TestSubject();
engine::Model Infantryman();
engine::Model GasTrooper();
engine::Model Stoker();
engine::Model Widow();
engine::Model Bat();
engine::Model Kamikaze();
engine::Model Officer();
engine::Model Ghoul();

engine::Model Furnace();
engine::Model Abomination();

engine::Model Hero();
engine::Model Private();
engine::Model Medic();
engine::Model Occultist();
engine::Model Hunter();
engine::Model Veteran();

}  // namespace art::cast
