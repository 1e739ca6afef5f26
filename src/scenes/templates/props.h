#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/scene.h"

// The things that the player can shoot besides the dead. Each has its origin at its middle, where
// auto-aim goes for it.
namespace game::scenes {

inline constexpr float kBarrelHeight = 0.95f;
inline constexpr float kCrateSize = 0.9f;

engine::Template PetrolBarrel();
engine::Template AcidBarrel();
engine::Template RewardCrate();

enum class Missile { Skull, Brick, Axe, Wheel };
engine::Template Projectile(Missile missile);

/// A parabola over 0 to 1 that bulges by `peak` on its way from 0 to `end`.
engine::Curve Arc(float peak, float end = 0);

}  // namespace game::scenes
