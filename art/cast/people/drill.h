#pragma once

#include "art/cast/figure.h"

namespace art::cast {

/// "Idle", "Fire" and "Dead". A shot hands over to "Aim", which keeps the gun up for a while.
/// `ready` is how the gun is carried at ease.
void AnimateMercenary(Figure& figure, const rig::Carried& ready);

/// The same, and "Intro": he scans the line, waves the train on and takes aim.
void AnimateHero(Figure& figure);

inline constexpr rig::Carried kLowReady{{0.1f, -0.06f, 0.2f}, {20, -40, 0}};
inline constexpr rig::Carried kPortArms{{0.12f, -0.1f, 0.2f}, {-32, -58, 0}};
inline constexpr rig::Carried kAtTheHip{{0.16f, -0.12f, 0.16f}, {-4, -26, 0}};

}  // namespace art::cast
