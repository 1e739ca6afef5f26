/*
 * Plays effect templates over simulated time and checks how each kind ends. One-shots must remove
 * themselves, lasting effects must hold a bounded number of particles until they are stopped, and
 * a gun's smoke must wait for Play and freeze when time does.
 */
#include "scenes/templates/effects.h"

#include <gmock/gmock.h>

#include "engine/assets/sprite.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "tests/support/frames.h"

namespace game::scenes::effects {
namespace {

using namespace engine;

// Renderers on child objects are included. The check rests on NaturalSize throwing for a sprite
// whose picture cannot be found.
void ExpectBakedPictures(Effect effect) {
  for (const auto& renderer : effect->GetAllInChildren<Renderer>()) {
    for (const Sprite& sprite : renderer->Sprites()) EXPECT_NO_THROW(NaturalSize(sprite));
  }
}

TEST(Effects, OneShotsRemoveThemselvesAndLeaveTheGamesDiceAlone) {
  // This is a copy of the generator, not a reference. Both draw one value at the end, and the
  // values agree only if no effect has drawn from the shared one meanwhile.
  Random untouched = Dice();
  const auto tracer = [] { return Tracer(Vec3(0), {0, 0, -60}); };
  for (const Template& source :
       std::vector<Template>{NearBlood, FarBlood, HeadShot, Fatal, Stun, Dust, Thud, Debris,
                             Explosion, AcidBurst, tracer}) {
    const Effect effect = Instantiate(source);
    SCOPED_TRACE(effect->name);
    ExpectBakedPictures(effect);
    // An effect must outlast these six frames, so one that vanishes at once fails, and it must
    // then be gone within 2.5 seconds.
    support::RunFrames(6);
    EXPECT_TRUE(effect);
    EXPECT_TRUE(support::RunUntil([&] { return !effect; }, 2.5f));
  }
  EXPECT_EQ(Dice().Value(), untouched.Value());
}

TEST(Effects, LastingOnesStayBoundedAndDieDownWhenStopped) {
  for (const Template& source : std::vector<Template>{Smoke, SmokeColumn, Steam, Fire, FuseSparks,
                                                      RocketTrail, Rain, Snow, Mist, Embers}) {
    const Effect effect = Instantiate(source);
    SCOPED_TRACE(effect->name);
    ExpectBakedPictures(effect);
    const auto system = effect->Get<ParticleSystem>();
    support::RunSeconds(15);
    // The upper bound catches particles that pile up over the 15 seconds, the lower one an effect
    // that has burnt out by itself.
    EXPECT_THAT(system->ParticleCount(), testing::AllOf(testing::Gt(5), testing::Lt(1500)));
    system->Stop();
    EXPECT_TRUE(support::RunUntil([&] { return !system->IsPlaying(); }, 15));
  }
}

TEST(Effects, AGunsParticlesWaitForPlayAndStandStillInAPause) {
  const auto smoke = MuzzleSmoke()->Get<ParticleSystem>();
  support::RunFrames(3);
  EXPECT_FALSE(smoke->IsPlaying());

  for (int shot = 0; shot < 2; ++shot) {
    smoke->Play();
    support::RunFrames(3);
  }
  const auto inTheAir = smoke->ParticleCount();
  EXPECT_GE(inTheAir, 2);
  // Frames go on running at scale 0, so an unchanged count means that particles neither appear nor
  // expire in a pause.
  time::SetScale(0);
  support::RunSeconds(2);
  EXPECT_EQ(smoke->ParticleCount(), inTheAir);
}

}  // namespace
}  // namespace game::scenes::effects
