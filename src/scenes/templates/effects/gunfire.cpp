/*
 * Builds what is seen as a gun or launcher fires: muzzle flame, muzzle smoke, a bullet's streak
 * and a rocket's trail. Flame and streak are glows and beams that a component reshapes in Animate,
 * while smoke, sparks and exhaust are Emitters handed to a ParticleSystem. The muzzle effects are
 * made once and reused, by showing the object or by Play; the streak removes itself at the end of
 * its path.
 */
#include "engine/core/time.h"
#include "engine/render/glow.h"
#include "engine/scene/scene.h"
#include "scenes/templates/effects/parts.h"

namespace game::scenes::effects {
namespace {

using namespace engine;

/// Gives a muzzle's flame a new shape several times a shot. It flares and sinks by turns, so that
/// rapid fire, which never lets it go out, still flickers.
class MuzzleFlicker : public Component {
 public:
  // Whoever adds this component fills in these three references, and must do so before the object
  // is first enabled, because OnEnable uses them at once.
  Ref<Glow> petals;
  Ref<Beam> jet;
  Ref<PointLight> light;

  void OnEnable() override {
    age_ = 0;
    Reshape();
  }

  void Animate() override {
    // Strength falls from 1 to 0.2 over a pulse. The factor 1.5 keeps the pictures fully opaque
    // for about the first 0.046 s, while the light begins to sink immediately.
    const float strength = 1 - 0.8f * age_ / kPulseSeconds;
    petals->opacity = jet->opacity = std::min(1.5f * strength, 1.f);
    light->intensity = kLightIntensity * strength;
    age_ += time::Delta();
    if (age_ >= kPulseSeconds) OnEnable();
  }

 private:
  static constexpr float kPulseSeconds = 0.11f;
  static constexpr float kLightIntensity = 0.8f;

  void Reshape() {
    static const std::vector<Sprite> flashes = AnyOf("flash"), flames = AnyOf("flame");
    petals->sprite = random_.Pick(flashes);
    petals->angle = random_.Range(0.f, 360.f);
    petals->size = random_.Range(0.24f, 0.34f);
    jet->sprite = random_.Pick(flames);
    jet->length = random_.Range(0.35f, 0.55f);
  }

  Random random_;
  float age_ = 0;
};

/// Slides a beam along its object's z until it has covered a distance, then removes the object.
class TracerFlight : public Component {
 public:
  TracerFlight(Ref<Beam> beam, float distance) : beam_(beam), distance_(distance) {}

  void Animate() override {
    constexpr float kSpeed = 190, kLength = 7, kWidthPerMetre = 0.006f;
    head_ += kSpeed * time::Delta();
    // On a path of 50 m, head 30 puts the tail at 23 with a beam 7 long; head 53 leaves a beam of
    // 4; at head 57 the tail arrives and the object goes. The rest of the method still runs in
    // that frame, so the outer max keeps an overshoot from giving a negative length.
    const float tail = std::max(head_ - kLength, 0.f);
    if (tail >= distance_) Destroy(Owner());
    beam_->Owner()->SetLocalPosition({0, 0, tail});
    beam_->length = std::max(std::min(head_, distance_) - tail, 0.f);
    // It widens as it goes, or it would soon be thinner than a pixel.
    beam_->width = 0.025f + kWidthPerMetre * tail;
  }

 private:
  Ref<Beam> beam_;
  float distance_;
  float head_ = 0;
};

Effect AtEachPlay(std::string name, std::vector<Emitter> emitters) {
  Effect effect;
  Build([&] {
    const Ref<ParticleSystem> system = Lasting(std::move(name), std::move(emitters));
    // This has to be in place before the system is first enabled, so it is set in the Build
    // callback together with the creation.
    system->playOnEnable = false;
    effect = system->Owner();
  });
  return effect;
}

}  // namespace

Effect Tracer(Vec3 from, Vec3 to) {
  const Effect tracer = GameObject::Create("Tracer", {}, from);
  tracer->LookAt(to);
  const Ref<Beam> beam = tracer->AddChild("Streak")->Add<Beam>("effects/streak", 0.f, 0.f);
  beam->color = Rgb(0xffdc98);
  tracer->Add<TracerFlight>(beam, glm::distance(from, to));
  return tracer;
}

Effect MuzzleFlash() {
  const Effect flash = GameObject::Create("MuzzleFlash");
  // Hidden before the flicker is added, so that OnEnable does not reach for parts that are still
  // unset. The zero sizes and intensity below are filled in by the flicker.
  flash->SetActive(false);
  const Ref<MuzzleFlicker> flicker = flash->Add<MuzzleFlicker>();
  flicker->jet = flash->Add<Beam>("effects/flame_1", 0.f, 0.16f);
  flicker->petals = flash->AddChild("Petals", {0, 0, 0.1f})->Add<Glow>("effects/flash_1", 0.f);
  flicker->light = AddLight(flash, {Rgb(0xffb868), 0, 11, {0, 0.15f, 0.3f}});
  return flash;
}

Effect MuzzleSmoke() {
  const Emitter wisps{.sprites = AnyOf("smoke"),
                      .burst = 1,
                      .life = {0.35f, 0.55f},
                      .direction = kForward,
                      .spread = 14,
                      .speed = {0.8f, 1.8f},
                      .acceleration = {0.3f, 0.9f, 0},
                      .drag = 4,
                      .size = {0.05f, 0.07f},
                      .growth = 3.4f,
                      .spin = 90,
                      .color = Rgb(0xe0dcd4, 0.26f),
                      .fadeIn = 0.1f,
                      .fadeOut = 0.85f};
  Emitter sparks = SparkShower(4, 8, 0.008f);
  // Much shorter than the shower's usual life: at 8 m/s a spark gets about 1.3 m from the muzzle.
  sparks.life = {0.06f, 0.16f};
  sparks.direction = kForward;
  sparks.spread = 20;
  return AtEachPlay("MuzzleSmoke", {wisps, sparks});
}

Effect RocketTrail() {
  const Emitter smoke{.sprites = AnyOf("smoke"),
                      .rate = 60,
                      .life = {0.5f, 0.9f},
                      .offset = {0, 0, -0.6f},
                      .box = {0, 0, 0.6f},
                      .spread = 180,
                      .speed = {0.3f},
                      .size = {0.18f, 0.25f},
                      .growth = 3.5f,
                      .spin = 60,
                      .color = Rgb(0xd8d4cc, 0.55f),
                      .fadeOut = 0.9f};
  // At 50 a second and 0.07 s each, three or four flames overlap, so the exhaust has no gaps. The
  // burst lights it from the start.
  const Emitter exhaust{.sprites = AnyOf("flash"),
                        .burst = 1,
                        .rate = 50,
                        .life = {0.07f},
                        .offset = {0, 0, -0.3f},
                        .follows = true,
                        .size = {0.35f, 0.55f},
                        .glow = 0.9f};
  const Effect trail = Lasting("RocketTrail", {smoke, exhaust})->Owner();
  AddLight(trail, {Rgb(0xffa850), 0.8f, 7});
  return trail;
}

}  // namespace game::scenes::effects
