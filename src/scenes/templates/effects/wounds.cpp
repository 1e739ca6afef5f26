/*
 * Builds what is seen when a body is hit: blood in several strengths, a fatal hit and the stars of
 * a stun. The blood effects mix the same few emitters, mist, splash, drops and gore, at different
 * sizes and counts in a OneShot object. The stun has no particles: Orbit moves its star children
 * each frame and destroys the object when the time is up.
 */
#include "engine/core/time.h"
#include "engine/render/glow.h"
#include "engine/scene/scene.h"
#include "scenes/templates/effects/parts.h"

namespace game::scenes::effects {
namespace {

using namespace engine;

constexpr Color kFreshBlood = Rgb(0xe01a12);
constexpr Color kOldBlood = Rgb(0x78080a);
/// Blood shines a little by itself, so that a hit reads at night too.
constexpr float kBloodGlow = 0.14f;

/// The splash at the wound, `size` metres across.
Emitter Splash(float size, int count) {
  // Pictures start at 0.3 to 0.4 of `size` and grow threefold, ending near it: 0.5 starts at 0.15
  // to 0.2 and ends at 0.45 to 0.6.
  return {.sprites = AnyOf("splash"),
          .burst = count,
          .life = {0.2f, 0.34f},
          .spread = 180,
          .speed = {0.5f * size},
          .acceleration = kGravity * 0.25f,
          .size = {0.3f * size, 0.4f * size},
          .growth = 3,
          .color = kFreshBlood,
          .endColor = kOldBlood,
          .glow = kBloodGlow};
}

// Little gravity and strong drag leave the mist hanging where the hit was, while the drops fly out
// of it.
Emitter RedMist(float size, int count) {
  return {.sprites = AnyOf("smoke"),
          .burst = count,
          .life = {0.35f, 0.65f},
          .spread = 180,
          .speed = {0.6f * size, 1.6f * size},
          .acceleration = kGravity * 0.12f,
          .drag = 5,
          .size = {0.25f * size, 0.35f * size},
          .growth = 2.6f,
          .spin = 60,
          .color = kFreshBlood.WithAlpha(0.6f),
          .endColor = kOldBlood.WithAlpha(0.3f),
          .glow = kBloodGlow,
          .fadeOut = 0.8f};
}

// Drops go up and somewhat along the object's z, so the way the object is turned decides where
// they lean.
Emitter Drops(int count, float speed, float size) {
  return {.sprites = Only("drop"),
          .burst = count,
          .life = {0.35f, 0.7f},
          .direction = {0, 1, 0.4f},
          .spread = 95,
          .speed = {0.3f * speed, speed},
          .acceleration = kGravity,
          .drag = 1,
          .facing = Facing::Flight,
          .size = {0.45f * size, size},
          .stretch = 2,
          .color = kFreshBlood,
          .endColor = kOldBlood,
          .glow = kBloodGlow,
          .fadeOut = 0.25f};
}

Emitter Gore(int count, Color color) {
  return {.sprites = AnyOf("chunk"),
          .burst = count,
          .life = {0.55f, 0.85f},
          .spread = 65,
          .speed = {1.8f, 4.2f},
          .acceleration = kGravity,
          .size = {0.05f, 0.11f},
          .spin = 700,
          .color = color,
          .fadeOut = 0.15f};
}

/// Carries its object's children round a ring, seen a little from above.
class Orbit : public Component {
 public:
  void Animate() override;

 private:
  float age_ = 0;
};

constexpr float kStunSeconds = 1.1f;

void Orbit::Animate() {
  constexpr float kRadius = 0.32f, kRadiansPerSecond = 8.5f, kTilt = 0.3f, kPopSeconds = 0.15f;
  age_ += time::Delta();
  // Stars grow in over the first 0.15 s and shrink over the last: at age 0.075 the scale is 0.5,
  // from 0.15 to 0.95 it is 1. The clamp holds it at 0 if a frame runs past the end.
  const float presence = Clamp01(std::min(age_, kStunSeconds - age_) / kPopSeconds);
  const auto stars = Owner()->Children();
  for (size_t i = 0; i < stars.size(); ++i) {
    // Stars are spaced evenly by their number, 72 degrees apart for five, and make about one and a
    // half turns in all.
    const float angle = age_ * kRadiansPerSecond + 2 * kPi * float(i) / float(stars.size());
    // The side towards z is lowered and the far side raised, by up to 0.1 m, which gives the view
    // from above.
    stars[i]->SetLocalPosition(Vec3(std::cos(angle), -kTilt * std::sin(angle), std::sin(angle)) *
                               kRadius);
    stars[i]->SetLocalScale(Vec3(presence));
    // Each child must therefore have a Glow.
    stars[i]->Get<Glow>()->angle = glm::degrees(angle) / 2;
  }
  if (age_ >= kStunSeconds) Destroy(Owner());
}

}  // namespace

Effect NearBlood() {
  return OneShot("NearBlood", {RedMist(0.4f, 2), Splash(0.5f, 2), Drops(14, 3, 0.03f)});
}

// Mist and splash are about twice as wide as in NearBlood and the drops nearly three times, though
// fewer, so that the hit can still be made out at a distance.
Effect FarBlood() {
  return OneShot("FarBlood", {RedMist(0.95f, 3), Splash(1.05f, 2), Drops(10, 4, 0.085f)});
}

Effect HeadShot() {
  Emitter fountain = Drops(6, 5, 0.08f);
  // The burst of 6 is followed by 70 a second for 0.2 s, about 14 more, in a narrow jet straight
  // up.
  fountain.rate = 70;
  fountain.duration = 0.2f;
  fountain.direction = kUp;
  fountain.spread = 22;
  return OneShot("HeadShot", {RedMist(0.85f, 4), Splash(1.35f, 2), fountain, Gore(5, kOldBlood),
                              Gore(4, Rgb(0xe8dcc0)), Blink(Rgb(0xffb890), 0.8f, 0.06f)});
}

Effect Fatal() {
  // Grows sixfold, from 0.3 to 1.8 m, in about a quarter of a second.
  const Emitter ring{.sprites = Only("ring"),
                     .burst = 1,
                     .life = {0.26f},
                     .size = {0.3f},
                     .growth = 6,
                     .color = Rgb(0xffb048, 0.6f),
                     .endColor = kFreshBlood,
                     .glow = 0.8f,
                     .fadeOut = 0.9f};
  return OneShot("Fatal", {RedMist(1.2f, 5), Splash(1.6f, 3), Drops(26, 6, 0.07f),
                           Gore(9, kOldBlood), ring, Blink(Rgb(0xffb060), 2, 0.15f)});
}

Effect Stun() {
  constexpr int kStars = 5;
  const Effect stun = GameObject::Create("Stun");
  for (int i = 0; i < kStars; ++i) {
    const Ref<GameObject> star = stun->AddChild("Star");
    // Until Orbit first runs the stars all sit at the centre, so they start at scale 0 to stay
    // unseen.
    star->SetLocalScale(Vec3(0));
    star->Add<Glow>("effects/star", 0.17f);
  }
  stun->Add<Orbit>();
  return stun;
}

}  // namespace game::scenes::effects
