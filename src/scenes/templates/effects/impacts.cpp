/*
 * Builds the one-shot effects of things that strike the ground, break or blow up. Small factories
 * turn a count, size and speed into an Emitter for dust, clods, a ground ring or rising smoke, and
 * each effect mixes several of them, adjusting single fields where needed, into one OneShot
 * object. The two blasts also get a light that dies away on a child of that object.
 */
#include "scenes/templates/effects/parts.h"

namespace game::scenes::effects {
namespace {

using namespace engine;

constexpr Color kDust = Rgb(0xd8c4a0);
constexpr Color kEarth = Rgb(0x54442f);
constexpr Color kFirelight = Rgb(0xffa850);

// Size and speed are upper figures from which the ranges are derived: size 0.8 and speed 7 give
// puffs of 0.2 to 0.3 m that start at 1.05 to 7 m/s.
Emitter DustCloud(int count, float size, float speed, float spread) {
  return {.sprites = AnyOf("smoke"),
          .burst = count,
          .life = {0.55f, 1.1f},
          .spread = spread,
          .speed = {0.15f * speed, speed},
          .acceleration = {0.4f, -0.6f, 0},
          .drag = 4.5f,
          .size = {0.25f * size, 0.38f * size},
          .growth = 3,
          .spin = 50,
          .color = kDust.WithAlpha(0.8f),
          .fadeOut = 0.9f};
}

// Life grows with speed because a faster clod stays in the air longer. At speed 12 it lasts 1.2 to
// 1.9 s, at 4.5 only 0.45 to 0.72 s, a little less than a throw straight up needs to come back
// down.
Emitter Clods(int count, float size, float speed, float spread) {
  return {.sprites = AnyOf("chunk"),
          .burst = count,
          .life = {0.1f * speed, 0.16f * speed},
          .spread = spread,
          .speed = {0.4f * speed, speed},
          .acceleration = kGravity,
          .size = {0.4f * size, size},
          .spin = 600,
          .color = kEarth,
          .fadeOut = 0.15f};
}

// `size` is the final width: the ring starts at an eighth of it and grows eightfold, so 12 starts
// at 1.5. It lies slightly above the ground so as not to sink into it.
Emitter GroundWave(Color color, float size, float glow) {
  return {.sprites = Only("ring"),
          .burst = 1,
          .life = {0.5f},
          .offset = {0, 0.25f, 0},
          .facing = Facing::Ground,
          .size = {size / 8},
          .growth = 8,
          .color = color,
          .glow = glow,
          .fadeOut = 0.9f};
}

/// The cloud that boils up after a blast.
Emitter Aftermath(Color color, Color endColor) {
  // The short delay and the fade-in let the flash or splash be seen before the smoke covers it.
  return {.sprites = AnyOf("smoke"),
          .burst = 9,
          .delay = 0.06f,
          .life = {1.1f, 2},
          .offset = {0, 1, 0},
          .spread = 70,
          .speed = {2.5f, 9},
          .acceleration = {0.5f, 3, 0},
          .drag = 3,
          .size = {1.3f, 1.8f},
          .growth = 2.1f,
          .spin = 35,
          .color = color,
          .endColor = endColor,
          .fadeIn = 0.1f,
          .fadeOut = 0.7f};
}

}  // namespace

Effect Dust() {
  return OneShot("Dust", {DustCloud(6, 0.8f, 7, 12), Clods(7, 0.07f, 4.5f, 35),
                          Blink(Rgb(0xffe0a8), 0.5f, 0.07f)});
}

Effect Thud() {
  // The cloud is spread over a 3 by 3 m patch rather than one point, so that the dust comes out
  // from under the whole of what landed.
  Emitter skirt = DustCloud(12, 2.3f, 5, 90);
  skirt.offset = {0, 0.25f, 0};
  skirt.box = {3, 0, 3};
  return OneShot("Thud", {GroundWave(kDust, 9, 0), skirt, Clods(16, 0.16f, 6.5f, 55)});
}

Effect Debris() {
  Emitter splinters = Clods(18, 0.8f, 7, 80);
  splinters.sprites = AnyOf("splinter");
  // Both colours are replaced, so that a splinter keeps one tint instead of shifting towards the
  // end colour that Clods gave it.
  splinters.color = splinters.endColor = Rgb(0xc89c60);
  return OneShot("Debris", {DustCloud(5, 1.4f, 3.5f, 140), splinters, Clods(9, 0.14f, 5.5f, 90)});
}

Effect Explosion() {
  // High speed with strong drag makes the fireball burst open and then nearly stop, after which
  // the upward acceleration lifts it.
  const Emitter fireball{.sprites = AnyOf("fireball"),
                         .burst = 10,
                         .life = {0.4f, 0.75f},
                         .offset = {0, 0.7f, 0},
                         .spread = 85,
                         .speed = {3, 13},
                         .acceleration = {0, 7, 0},
                         .drag = 5.5f,
                         .size = {1.2f, 1.9f},
                         .growth = 1.9f,
                         .spin = 70,
                         .endColor = Rgb(0xb03810),
                         .glow = 0.35f,
                         .fadeOut = 0.6f};
  const Emitter heart{.sprites = AnyOf("flash"),
                      .burst = 2,
                      .life = {0.16f},
                      .offset = {0, 0.7f, 0},
                      .size = {3.5f},
                      .growth = 1.8f,
                      .glow = 0.9f};
  const Effect blast =
      OneShot("Explosion", {GroundWave(Rgb(0xffd8a0, 0.5f), 12, 0.3f),
                            Aftermath(Rgb(0x2e2622), Rgb(0x68625c, 0.7f)), Clods(16, 0.34f, 12, 60),
                            fireball, SparkShower(40, 24, 0.2f), heart});
  // The light hangs on the blast and goes with it, so it must be out first. It takes 0.9 s, while
  // the aftermath lasts at least 0.06 + 1.1 = 1.16 s.
  AddFlare(blast, {kFirelight, 5, 15, {0, 1.8f, 0}}, 0.9f);
  return blast;
}

Effect AcidBurst() {
  constexpr Color kAcid = Rgb(0xb4ff30), kDregs = Rgb(0x3c8a14);
  // The splash falls at 0.6 of gravity and so hangs in the air while the separate drops, at full
  // gravity, rain out of it.
  const Emitter splash{.sprites = AnyOf("splash"),
                       .burst = 6,
                       .life = {0.35f, 0.65f},
                       .offset = {0, 0.7f, 0},
                       .spread = 70,
                       .speed = {3, 11},
                       .acceleration = kGravity * 0.6f,
                       .drag = 3,
                       .size = {1.5f, 2.1f},
                       .growth = 2.6f,
                       .color = kAcid,
                       .endColor = kDregs,
                       .glow = 0.35f};
  const Emitter rain{.sprites = Only("drop"),
                     .burst = 44,
                     .life = {0.6f, 1.2f},
                     .offset = {0, 0.7f, 0},
                     .spread = 65,
                     .speed = {3, 9},
                     .acceleration = kGravity,
                     .facing = Facing::Flight,
                     .size = {0.07f, 0.16f},
                     .stretch = 2,
                     .color = kAcid,
                     .glow = 0.45f,
                     .fadeOut = 0.25f};
  const Effect burst = OneShot("AcidBurst", {GroundWave(kAcid.WithAlpha(0.5f), 12, 0.3f),
                                             Aftermath(Rgb(0x9cd838, 0.75f), Rgb(0x6c8848, 0.45f)),
                                             splash, rain, Blink(kAcid, 7, 0.25f)});
  // At 1.1 s this flare ends just before the earliest end of the aftermath, 1.16 s; a longer one
  // could be cut off with the object.
  AddFlare(burst, {kAcid, 1.6f, 14, {0, 1.8f, 0}}, 1.1f);
  return burst;
}

}  // namespace game::scenes::effects
