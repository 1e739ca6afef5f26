/*
 * Builds the effects that keep running around the player: smoke, steam, fires, falling water,
 * weather and lamps. Most are one or more Emitters in a ParticleSystem on the root, and those made
 * through UnderWay start already filled. RisingSmoke and RisingEmbers give scaled basic emitters,
 * which the fires and the smoke column then adjust. Fire adds a component that drives its light
 * from the state of its particle system, while the lamps consist of glows and a beam and have no
 * particles.
 */
#include <cmath>

#include "engine/core/time.h"
#include "engine/render/glow.h"
#include "engine/scene/scene.h"
#include "scenes/templates/effects/parts.h"

namespace game::scenes::effects {
namespace {

using namespace engine;

/// Makes a light waver for as long as its fire burns.
class Firelight : public Component {
 public:
  Firelight(Ref<ParticleSystem> fire, Ref<PointLight> light) : fire_(fire), light_(light) {}

  void Animate() override {
    constexpr float kRange = 7;
    // The serial number shifts the phase, so that neighbouring fires do not waver in step. The sum
    // is kept in double because a float would grow coarse as the clock runs on.
    const double t = time::Now() + double(Serial());
    // The two waves add up to at most 0.26, which keeps the intensity between 0.74 and 1.26. Their
    // rates are not multiples of each other, so the flicker does not look like a plain pulse.
    const auto waver = float(0.16 * std::sin(11 * t) + 0.1 * std::sin(23.7 * t));
    // A stopped fire takes its light with it, and one that plays again gets it back, with no call
    // from outside.
    light_->intensity = fire_->IsPlaying() ? 1 + waver : 0;
    // Read each frame, so that the light follows a fire scaled after it was built: scale 2 gives a
    // range of 14. Only x is looked at, so the scale is taken to be even.
    light_->range = kRange * Owner()->WorldPose().scale.x;
  }

 private:
  Ref<ParticleSystem> fire_;
  Ref<PointLight> light_;
};

/// Something that was going on before the player came.
Effect UnderWay(std::string name, std::vector<Emitter> emitters) {
  Effect effect;
  Build([&] {
    const Ref<ParticleSystem> system = Lasting(std::move(name), std::move(emitters));
    // Set inside the Build callback because it must be known before the system first starts.
    // Without it a smoke column, whose puffs live up to 11 s, would be seen growing from nothing.
    system->startsFull = true;
    effect = system->Owner();
  });
  return effect;
}

// Speed, acceleration, sway and size all scale with `width`, so a wider plume keeps its shape.
// Width 0.8 gives puffs of 0.56 to 0.8 m that leave at 1.28 to 1.92 m/s and swell 3.6 times. The
// rate does not scale: about rate times mean life are in the air at once, for Smoke 8 * 2.6, or
// 21.
Emitter RisingSmoke(float width, float rate, float seconds) {
  return {.sprites = AnyOf("smoke"),
          .rate = rate,
          .life = {0.75f * seconds, seconds},
          .spread = 12,
          .speed = {1.6f * width, 2.4f * width},
          .acceleration = Vec3(0.22f, 0.55f, 0) * width,
          .drag = 0.8f,
          .sway = 0.15f * width,
          .size = {0.7f * width, width},
          .growth = 3.6f,
          .spin = 22,
          .color = Rgb(0x3a3632, 0.85f),
          .endColor = Rgb(0x8c8882, 0.5f),
          .fadeIn = 0.06f,
          .fadeOut = 0.65f};
}

// The box is raised by half its height so that it stands on the ground: one 5 m high is centred at
// 2.5 and reaches from 0 to 5.
Emitter RisingEmbers(float rate, Vec3 box, float size) {
  return {.sprites = Only("dot"),
          .rate = rate,
          .life = {1.2f, 3},
          .offset = {0, box.y / 2, 0},
          .box = box,
          .spread = 35,
          .speed = {0.6f, 2},
          .acceleration = {0.35f, 0.2f, 0},
          .sway = 0.3f,
          .facing = Facing::Flight,
          .size = {0.5f * size, size},
          .stretch = 1.7f,
          .color = Rgb(0xffd070),
          .endColor = Rgb(0xff4410),
          .glow = 0.8f,
          .fadeIn = 0.1f};
}

}  // namespace

Effect Smoke() { return Lasting("Smoke", {RisingSmoke(0.8f, 8, 3)})->Owner(); }

Effect SmokeColumn() {
  Emitter column = RisingSmoke(3.2f, 1.8f, 11);
  // Width 3.2 alone would give 5.1 to 7.7 m/s. The column rises more slowly but for up to 11 s,
  // and the lower drag lets it keep climbing.
  column.speed = {2.5f, 3.5f};
  column.drag = 0.5f;
  return UnderWay("SmokeColumn", {column});
}

// Leaves along z and is then bent upwards as drag takes its speed. It does not start full, so a
// jet that is switched on is seen to shoot out.
Effect Steam() {
  const Emitter steam{.sprites = AnyOf("smoke"),
                      .rate = 16,
                      .life = {0.7f, 1.3f},
                      .direction = kForward,
                      .spread = 12,
                      .speed = {3, 5},
                      .acceleration = {0, 1.8f, 0},
                      .drag = 2.6f,
                      .size = {0.2f, 0.3f},
                      .growth = 5.5f,
                      .spin = 60,
                      .color = kWhite.WithAlpha(0.55f),
                      .glow = 0.1f,
                      .fadeOut = 0.9f};
  return Lasting("Steam", {steam})->Owner();
}

Effect Fire() {
  Emitter smoke = RisingSmoke(0.6f, 3, 2.6f);
  // The smoke starts above the base and fades in slowly, so that it does not hide the flames.
  smoke.offset = {0, 1, 0};
  smoke.fadeIn = 0.25f;
  // A growth below 1 makes each flame shrink as it rises, which gives the fire its pointed top.
  const Emitter flames{.sprites = AnyOf("flame"),
                       .rate = 20,
                       .life = {0.45f, 0.8f},
                       .offset = {0, 0.55f, 0},
                       .box = {0.65f, 0.1f, 0.65f},
                       .spread = 8,
                       .speed = {0.4f, 0.9f},
                       .acceleration = {0.1f, 2.2f, 0},
                       .facing = Facing::Upright,
                       .size = {0.7f, 1.1f},
                       .growth = 0.65f,
                       .stretch = 1.7f,
                       .endColor = Rgb(0xff5018),
                       .glow = 0.5f,
                       .fadeIn = 0.2f,
                       .fadeOut = 0.6f};
  // A new halo comes every third of a second and lasts 0.7 s, so about two overlap and the glow
  // swells and sinks without going out.
  const Emitter halo{.sprites = Only("glow"),
                     .rate = 3,
                     .life = {0.7f},
                     .offset = {0, 0.6f, 0},
                     .size = {3, 3.6f},
                     .color = Rgb(0xff7020, 0.5f),
                     .glow = 1,
                     .fadeIn = 0.5f};
  const Effect fire = UnderWay("Fire", {smoke, halo, flames, RisingEmbers(5, Vec3(0.6f), 0.05f)});
  // Intensity and range are given as 0 because Firelight sets both in each Animate. It sits on the
  // root, whose scale it reads.
  fire->Add<Firelight>(fire->Get<ParticleSystem>(),
                       AddLight(fire, {Rgb(0xff9840), 0, 0, {0, 0.9f, 0}}));
  return fire;
}

Effect Blaze() {
  Emitter smoke = RisingSmoke(3.4f, 1.1f, 6);
  // Starts 5 m up, near the top of the flames, and both colours are darker than RisingSmoke's, so
  // the plume stays black instead of paling.
  smoke.offset = {0, 5, 0};
  smoke.growth = 2.8f;
  smoke.color = Rgb(0x1c1412, 0.9f);
  smoke.endColor = Rgb(0x181416, 0.7f);
  smoke.fadeIn = 0.15f;
  // Only about ten flames burn at once, each 3 to 5 m in size, which fills the width with few
  // particles.
  const Emitter flames{.sprites = AnyOf("flame"),
                       .rate = 8,
                       .life = {0.9f, 1.5f},
                       .offset = {0, 2.6f, 0},
                       .box = {4.5f, 0.5f, 3},
                       .spread = 8,
                       .speed = {1.2f, 2.8f},
                       .acceleration = {0.6f, 3, 0},
                       .facing = Facing::Upright,
                       .size = {3.2f, 5},
                       .growth = 0.75f,
                       .stretch = 1.8f,
                       .color = Rgb(0xffd8b0),
                       .endColor = Rgb(0xe03810),
                       .glow = 0.4f,
                       .fadeIn = 0.2f,
                       .fadeOut = 0.55f};
  return UnderWay("Blaze", {smoke, flames, RisingEmbers(6, {5, 9, 4}, 0.22f)});
}

Effect FuseSparks() {
  // The count of 0 drops the burst, and the rate below gives a steady spray. The shorter life
  // keeps the sparks close to the fuse.
  Emitter sparks = SparkShower(0, 2.6f, 0.028f);
  sparks.rate = 45;
  sparks.life = {0.15f, 0.4f};
  // One comes every 0.042 s and lasts 0.09 s, so the bright point does not go out between two of
  // them.
  const Emitter heart{.sprites = AnyOf("flash"),
                      .rate = 24,
                      .life = {0.09f},
                      .follows = true,
                      .size = {0.18f, 0.36f},
                      .glow = 0.9f};
  return Lasting("FuseSparks", {sparks, heart})->Owner();
}

Effect Rain() {
  // Height, speed and life belong together: drops start 7.5 to 8.5 m up and cover 7.8 to 9.6 m in
  // 0.6 s, which brings them to about the ground. Change one and the others must follow. The start
  // is shifted against the slant, which carries them about a metre sideways.
  const Emitter drops{.sprites = Only("streak"),
                      .rate = 1100,
                      .life = {0.6f},
                      .offset = {-0.8f, 8, 0},
                      .box = {26, 1, 28},
                      .direction = {0.14f, -1, 0},
                      .spread = 1.5f,
                      .speed = {13, 16},
                      .facing = Facing::Flight,
                      .size = {0.018f, 0.03f},
                      .stretch = 34,
                      .color = Rgb(0xdce8f4, 0.5f),
                      .glow = 0.2f,
                      .fadeIn = 0.1f,
                      .fadeOut = 0};
  // Ripples are scattered on their own and not where drops land; at this rate the eye does not
  // notice. About 60 show at a time.
  const Emitter ripples{.sprites = Only("ring"),
                        .rate = 200,
                        .life = {0.3f},
                        .offset = {0, 0.08f, 0},
                        .box = {18, 0, 22},
                        .facing = Facing::Ground,
                        .size = {0.05f, 0.08f},
                        .growth = 4,
                        .color = Rgb(0xdce8f4, 0.5f),
                        .glow = 0.2f,
                        .fadeOut = 0.9f};
  return UnderWay("Rain", {ripples, drops});
}

Effect Snow() {
  // Flakes cover at most 6.8 m in their life, so the box is 7 m high and they appear throughout
  // the air, from 1.5 to 8.5 m up, rather than only at the top.
  return UnderWay("Snow", {{.sprites = Only("dot"),
                            .rate = 380,
                            .life = {3, 4},
                            .offset = {-1, 5, 0},
                            .box = {26, 7, 28},
                            .direction = {0.5f, -1, 0},
                            .spread = 14,
                            .speed = {0.9f, 1.7f},
                            .sway = 0.3f,
                            .facing = Facing::Upright,
                            .size = {0.03f, 0.065f},
                            .color = kWhite.WithAlpha(0.9f),
                            .glow = 0.2f,
                            .fadeIn = 0.15f,
                            .fadeOut = 0.15f}});
}

Effect Mist() {
  // Some 14 large banks are present at a time. The stretch below 1 makes them wide and low, and
  // the long fades hide their coming and going.
  return UnderWay("Mist", {{.sprites = AnyOf("mist"),
                            .rate = 1.3f,
                            .life = {9, 13},
                            .offset = {-2, 0.75f, 0},
                            .box = {40, 0.4f, 30},
                            .direction = kRight,
                            .spread = 6,
                            .speed = {0.2f, 0.5f},
                            .facing = Facing::Upright,
                            .size = {7, 11},
                            .stretch = 0.2f,
                            .color = Rgb(0xe4ecf0, 0.42f),
                            .glow = 0.06f,
                            .fadeIn = 0.35f,
                            .fadeOut = 0.4f}});
}

Effect Cascade() {
  // Water leaves the lip forwards and falls under less than half of gravity, which makes it look
  // large and heavy. In 2.4 to 3 s it drops 13 to 20 m, so a change of life or acceleration
  // changes the height.
  return UnderWay("Cascade", {{.sprites = AnyOf("smoke"),
                               .rate = 14,
                               .life = {2.4f, 3},
                               .box = {4, 0, 0},
                               .direction = kForward,
                               .spread = 8,
                               .speed = {2.5f, 3.5f},
                               .acceleration = {0, -4.5f, 0},
                               .facing = Facing::Upright,
                               .size = {1.4f, 2},
                               .growth = 1.8f,
                               .stretch = 2,
                               .color = kWhite.WithAlpha(0.7f),
                               .glow = 0.2f,
                               .fadeIn = 0.1f,
                               .fadeOut = 0.25f}});
}

Effect Embers() { return UnderWay("Embers", {RisingEmbers(120, {28, 5, 30}, 0.055f)}); }

Effect Searchlight(float length) {
  constexpr Color kArcLight = Rgb(0xdce8ff);
  // The lamp itself is a LampGlow, renamed, and the beam goes on the same object. Its width is
  // 0.16 of its length, so 60 m gives 9.6 m.
  const Effect light = LampGlow(kArcLight, 4);
  light->name = "Searchlight";
  light->Add<Beam>("effects/shaft", length, length * 0.16f)->color = kArcLight.WithAlpha(0.6f);
  return light;
}

Effect LampGlow(Color color, float size) {
  const Effect lamp = GameObject::Create("LampGlow");
  lamp->Add<Glow>("effects/glow", size)->color = color;
  // A second glow a third as wide keeps its default colour and makes a bright core inside the
  // tinted halo.
  lamp->Add<Glow>("effects/glow", size / 3);
  return lamp;
}

}  // namespace game::scenes::effects
