/*
 * Stages nine scenes and photographs them. Each function makes a Set from a level and a Look,
 * places its cast, horde, train, effects and lights, calls Settle once these are in place, and
 * returns the photograph. Light, Mount and Settle are static and name no set, so they rely on the
 * scene just staged and must come after the Set is made. Stock registers the functions by name,
 * and a scene is built only when the shelf calls for its picture.
 */
#include "art/gallery/set.h"
#include "art/workshop/shelf.h"
#include "engine/assets/sprite.h"
#include "scenes/levels/dressing.h"
#include "scenes/templates/effects.h"

// The gallery's stills. Each place is lit for the picture, and not as it is for a mission.
namespace art {
namespace {

namespace effects = game::scenes::effects;
using engine::Image;
using engine::Rgb;
using gallery::Set;
using game::scenes::AddWeather;
using game::scenes::HangOnPoints;
using Look = engine::Lighting::Look;

// The direction is about 6 degrees above the horizon and towards negative z, the way LastTrain's
// camera looks, so the low sun is ahead of it.
const Look kSundown{.towardSun = {-0.16f, 0.1f, -1},
                    .sun = Rgb(0xffa040),
                    .skyAmbient = Rgb(0x7a6c8c),
                    .groundAmbient = Rgb(0x6a4a40),
                    .zenith = Rgb(0x30245c),
                    .horizon = Rgb(0xe87858),
                    .clouds = 0.42f,
                    .hazeStart = 45,
                    .hazeEnd = 420,
                    .sunDisc = 4};

// This sun stands towards positive z, behind the cameras that look along negative z. Crossing
// looks the other way and has it in front.
const Look kMorning{.towardSun = {0.7f, 0.4f, 0.5f},
                    .sun = Rgb(0xffd8a4),
                    .skyAmbient = Rgb(0x74849c),
                    .groundAmbient = Rgb(0x585044),
                    .zenith = Rgb(0x3868a0),
                    .horizon = Rgb(0xe8d4b8),
                    .clouds = 0.55f,
                    .hazeStart = 40,
                    .hazeEnd = 380};

// The sun's fields serve for the moon here, which hangs about 17 degrees up on the side the
// cameras look to.
const Look kMoonlight{.towardSun = {-0.12f, 0.3f, -1},
                      .sun = Rgb(0xa8ccec),
                      .skyAmbient = Rgb(0x4c6884),
                      .groundAmbient = Rgb(0x283a3c),
                      .zenith = Rgb(0x061024),
                      .horizon = Rgb(0x2c5460),
                      .clouds = 0.3f,
                      .stars = 1,
                      .hazeEnd = 200,
                      .sunGlow = 0.5f,
                      .sunDisc = 9};

// The light comes from ahead of Furnace's camera, but a sunDisc of 0 leaves no disc in the sky.
const Look kInferno{.towardSun = {0.3f, 0.25f, -0.9f},
                    .sun = Rgb(0xff8030),
                    .skyAmbient = Rgb(0x54506c),
                    .groundAmbient = Rgb(0x6c3c24),
                    .zenith = Rgb(0x140a12),
                    .horizon = Rgb(0x782810),
                    .clouds = 0.8f,
                    .hazeEnd = 260,
                    .sunDisc = 0};

const Look kOvercast{.towardSun = {-0.5f, 0.5f, 0.6f},
                     .sun = Rgb(0xb8b8b0),
                     .skyAmbient = Rgb(0x788ca8),
                     .groundAmbient = Rgb(0x505c68),
                     .zenith = Rgb(0x405870),
                     .horizon = Rgb(0xb0c0d0),
                     .clouds = 0.9f,
                     .hazeStart = 25,
                     .hazeEnd = 200,
                     .sunDisc = 0};

Image LastTrain() {
  const Set set("village", kSundown);
  const auto train = set.Train(-47);
  // The effects hang on points named in the train's model, so these names have to match it.
  Set::Mount(effects::LampGlow(Rgb(0xffe2a8), 4), train, "Headlamp");
  Set::Mount(effects::SmokeColumn(), train, "Chimney", 0.5f);
  for (const char* side : {"SteamLeft", "SteamRight"}) Set::Mount(effects::Steam(), train, side);
  Set::Light({-4, 3, -9}, Rgb(0xffc890), 1.4f, 24);
  Set::Settle();
  return set.Photograph({-5, 0.8f, -6.5f}, {0.4f, 3.4f, -24}, 38, 3);
}

Image RearGuard() {
  const Set set("cutting", kMorning);
  // A facing of 0 looks along positive z, towards this camera, and larger angles turn towards
  // positive x. From the hero to the zombie is about 202 degrees and back again about 22, so 196
  // and 20 set them against each other.
  set.Cast("hero", {1.1f, -9.4f}, {.state = "Aim", .facing = 196});
  set.Cast("zombie_t2", {-0.5f, -13.4f}, {.state = "Attack", .time = 0.4f, .facing = 20});
  set.Horde(22, {-1, -22}, {11, 15}, "Run22");
  Set::Settle();
  return set.Photograph({0.1f, 1.4f, -7}, {-0.1f, 1.8f, -20}, 40, -3);
}

Image Furnace() {
  const Set set("refinery", kInferno);
  set.Cast("boss_1", {0.6f, -17}, {.state = "Attack2", .time = 0.4f, .facing = -18});
  set.Horde(10, {0, -25}, {16, 7}, "SlowWalk");
  // The effect's function is passed here without being called, whereas Mount is given an effect
  // already made.
  AddWeather(set.Stage(), effects::Embers);
  Set::Light({-2.5f, 2, -13}, Rgb(0xffb070), 1.5f, 14);
  Set::Settle();
  // The explosion is set off after Settle and run for just 0.3, so that the picture catches it
  // early. Set off sooner, it would be older by the time of the photograph.
  effects::Explosion()->SetPosition({-3, 0, -22});
  studio::Run(0.3f);
  return set.Photograph({-0.8f, 0.6f, -10.4f}, {0, 2.3f, -18}, 44, 5);
}

Image RushHour() {
  const Set set("station", kMorning);
  // The times differ so that the two are not caught at the same point of their movements.
  set.Cast("zombie_t1", {-0.75f, -15.4f}, {.state = "Run22", .time = 0.2f, .facing = 14});
  set.Cast("zombie_t3", {1.2f, -16.4f}, {.state = "Attack", .time = 0.35f, .facing = -16});
  set.Horde(36, {0, -26}, {12, 16}, "Run22");
  Set::Settle();
  return set.Photograph({0, 0.8f, -12.4f}, {0, 2.6f, -24}, 44, -4);
}

Image HiredGuns() {
  const Set set("harbour", kMorning);
  // The hero stands nearest the camera and the rest fall back from z -14.7 to -16.4 on both sides,
  // which makes a wedge. Their different times keep the poses from matching.
  set.Cast("hero", {0, -14}, {.facing = 6});
  set.Cast("mercenary_2", {-0.95f, -14.7f}, {.time = 0.5f, .facing = -8});
  set.Cast("mercenary_4", {1, -14.7f}, {.time = 1, .facing = 14});
  set.Cast("mercenary_1", {-2, -15.4f}, {.time = 1.5f, .facing = -14});
  set.Cast("mercenary_5", {2.1f, -15.4f}, {.time = 0.2f, .facing = 10});
  set.Cast("mercenary_3", {3.2f, -16.4f}, {.time = 0.8f});
  Set::Settle();
  return set.Photograph({0.2f, 0.7f, -9.6f}, {0.2f, 1.45f, -15}, 38);
}

Image WhiteSilence() {
  const Set set("forest", kOvercast);
  set.Cast("mercenary_3", {-3, -11}, {.state = "Fire", .facing = 128});
  // The way from here to the mercenary is about -43 degrees, so a facing of -44 sends the attack
  // at him.
  set.Cast("zombie_t8", {0.4f, -14.6f}, {.state = "Attack", .time = 0.4f, .facing = -44});
  set.Horde(12, {2, -22}, {12, 10}, "SlowWalk");
  AddWeather(set.Stage(), effects::Snow);
  Set::Settle();
  return set.Photograph({-2.4f, 1, -7.2f}, {-0.6f, 1.9f, -18}, 40);
}

Image Crossing() {
  const Set set("gorge", kMorning);
  HangOnPoints(set.Stage(), "Mist", effects::Mist);
  set.Train(-10);
  // The hero is raised by 1.35 to stand on the train, and zombie_t6 by 1.6. A change to the
  // train's place or model has to be carried into these numbers.
  set.Cast("hero", {0, -10}, {.state = "Aim", .facing = 180, .height = 1.35f});
  set.Cast("zombie_t2", {0.2f, -12.8f}, {.state = "Attack", .time = 0.4f});
  set.Cast("zombie_t1", {1.7f, -13.4f}, {.state = "Run22", .time = 0.3f, .facing = -20});
  set.Cast("zombie_t3", {-0.8f, -14.2f}, {.state = "Run22", .facing = 10});
  set.Cast("zombie_t6", {2.2f, -11}, {.state = "Run22", .facing = -70, .height = 1.6f});
  Set::Light({-1, 3, -13}, Rgb(0xffd8a0), 1.2f, 12);
  Set::Settle();
  // The camera is at z -16.6 and looks back towards -10.8, the opposite way from the other
  // pictures. The zombies facing about 0 therefore show it their backs, and the hero at 180 his
  // front.
  return set.Photograph({-4, 2.3f, -16.6f}, {0, 1.9f, -10.8f}, 36, 3);
}

Image Experiment() {
  const Set set("camp", kMoonlight);
  set.Cast("zombie_t9", {0.7f, -18}, {.state = "Attack", .time = 0.3f, .facing = -14});
  set.Horde(14, {0, -26}, {13, 10}, "SlowWalk");
  // A low green light on one side is set against a high, pale blue one on the other.
  Set::Light({2.5f, 0.8f, -15.5f}, Rgb(0x70ff90), 1.5f, 14);
  Set::Light({-3, 3, -15}, Rgb(0xc8dcff), 0.9f, 18);
  Set::Settle();
  return set.Photograph({-0.4f, 0.8f, -13.8f}, {0, 2.6f, -24}, 44, -5);
}

Image Mirewick() {
  const Set set("marsh", kMoonlight, Rgb(0x60ffa8));
  HangOnPoints(set.Stage(), "Mist", effects::Mist);
  set.Cast("boss_2", {0.6f, -19}, {.state = "Throw", .time = 0.4f, .facing = -10});
  // From the hero to boss_2 is about 157 degrees, so 156 has him aiming at it. If either is moved,
  // the angle must be worked out again.
  set.Cast("hero", {-1.5f, -14}, {.state = "Aim", .facing = 156});
  set.Horde(10, {0, -26}, {17, 7}, "SlowWalk");
  Set::Light({1, 1.5f, -14}, Rgb(0xffd8a0), 1.4f, 14);
  Set::Settle();
  return set.Photograph({-0.4f, 0.7f, -10.6f}, {-0.3f, 1.9f, -19}, 38);
}

}  // namespace

void Stock(Shelf& shelf) {
  // The inner function keeps its own copy of `take`, because it can be called after `add` has
  // returned. The pictures are taken on the main thread, since staging works through static calls
  // on a shared scene and two at once would mix.
  const auto add = [&](const char* name, Image (*take)()) {
    shelf.AddOnMainThread(
        name, [take](const std::filesystem::path& path) { engine::SavePicture(take(), path); });
  };
  add("last_train", LastTrain);
  add("rear_guard", RearGuard);
  add("furnace", Furnace);
  add("rush_hour", RushHour);
  add("hired_guns", HiredGuns);
  add("white_silence", WhiteSilence);
  add("crossing", Crossing);
  add("experiment", Experiment);
  add("mirewick", Mirewick);
}

}  // namespace art
