#pragma once

#include "engine/scene/game_object.h"

/// Ready-made effects. Each function builds a new root object, so those without arguments are
/// templates as they stand: `zombie->SmallBlood = effects::NearBlood`. Scale the object to scale
/// the effect.
namespace game::scenes::effects {

using Effect = engine::Ref<engine::GameObject>;

// These play once and remove themselves.
Effect NearBlood();
Effect FarBlood();
Effect HeadShot();
Effect Fatal();
/// Sparks that circle its position for about a second.
Effect Stun();
/// Where a shot strikes the ground.
Effect Dust();
/// Where something heavy lands.
Effect Thud();
/// What is left of a crate or of something thrown.
Effect Debris();
/// These two stand on the ground and are about 5 m across.
Effect Explosion();
Effect AcidBurst();
/// The streak of one bullet.
Effect Tracer(engine::Vec3 from, engine::Vec3 to);

// These two go on a gun's muzzle, with z out of the barrel.
/// A flame and its light, different each time that the object is shown. It starts hidden.
Effect MuzzleFlash();
/// A ParticleSystem that throws smoke and sparks at each Play.
Effect MuzzleSmoke();

// These have a ParticleSystem on their root, which runs until it is stopped.
Effect Smoke();
/// A column tall enough to be a landmark.
Effect SmokeColumn();
/// Blows along its z.
Effect Steam();
/// About a metre wide, with a flickering light.
Effect Fire();
/// An oil fire some 6 m wide, for the distance. It gives no light.
Effect Blaze();
/// White water that falls some 18 m from a lip facing along its z.
Effect Cascade();
Effect FuseSparks();
/// Flame and smoke behind something that flies along its z.
Effect RocketTrail();

// Weather fills the air for some 20 m around its object, which belongs on the ground a little way
// in front of the player.
Effect Rain();
Effect Snow();
Effect Mist();
Effect Embers();

/// A shaft of light along its z.
Effect Searchlight(float length = 60);
/// The halo of a lamp, `size` metres across.
Effect LampGlow(engine::Color color = engine::Rgb(0xffc878), float size = 2);

}  // namespace game::scenes::effects
