/*
 * Builds the same bare object for each effect: a new "Effect" that carries a particle system left
 * just as it was added. The functions differ in name alone, and those that take arguments ignore
 * them. As no two calls share an object, a caller may scale, move or destroy what it gets.
 */
#include "engine/render/particle_system.h"
#include "scenes/templates/effects.h"

namespace game::scenes::effects {
namespace {

Effect Blank() {
  const Effect effect = engine::GameObject::Create("Effect");
  // Callers may look the component up on the result, as the guns do with MuzzleSmoke, so it has to
  // be there even with nothing set on it.
  effect->Add<engine::ParticleSystem>();
  return effect;
}

}  // namespace

Effect NearBlood() { return Blank(); }
Effect FarBlood() { return Blank(); }
Effect HeadShot() { return Blank(); }
Effect Fatal() { return Blank(); }
Effect Stun() { return Blank(); }
Effect Dust() { return Blank(); }
Effect Sparks() { return Blank(); }
Effect Thud() { return Blank(); }
Effect Debris() { return Blank(); }
Effect Explosion() { return Blank(); }
Effect AcidBurst() { return Blank(); }
Effect Tracer(engine::Vec3, engine::Vec3) { return Blank(); }
Effect MuzzleFlash() { return Blank(); }
Effect MuzzleSmoke() { return Blank(); }
Effect SpentCase() { return Blank(); }
Effect Smoke() { return Blank(); }
Effect SmokeColumn() { return Blank(); }
Effect Steam() { return Blank(); }
Effect Fire() { return Blank(); }
Effect FuseSparks() { return Blank(); }
Effect RocketTrail() { return Blank(); }
Effect Rain() { return Blank(); }
Effect Snow() { return Blank(); }
Effect Mist() { return Blank(); }
Effect Embers() { return Blank(); }
Effect Searchlight(float) { return Blank(); }
Effect LampGlow(engine::Color, float) { return Blank(); }
}  // namespace game::scenes::effects
