/*
 * Composes a wide picture from vector figures and turns it into an image. Each function draws one
 * part about its own origin, often a ground line at y = 0 with height running to negative y, and
 * TitleArt sets the parts in place and adds them from back to front. The picture's own origin is
 * its centre, so its edges lie 856 to either side and 384 up and down. Scattered parts draw from
 * generators with constant seeds, so one draw more or fewer changes whatever that generator deals
 * out afterwards.
 */
#include <array>
#include <cmath>

#include "art/kit/drawings.h"
#include "art/kit/terrain.h"
#include "engine/core/random.h"

// The train crosses a viaduct at sundown, and the dead are gathering below. The top middle is left
// to the logo.
namespace art::svg::desk {
namespace {

using glm::vec2;

constexpr vec2 kSize = {1712, 768};
constexpr float kHalfWidth = kSize.x / 2;
constexpr float kDeckY = 112;
constexpr Colour kDusk = 0x24161a;
constexpr Colour kNight = 0x0d0909;
constexpr Colour kLamp = 0xffd070;

Figure Halo(float radiusX, float radiusY, Colour colour) {
  return Ellipse(radiusX, radiusY)
      .Fill(
          Radial({{0, colour}, {0.45f, colour.Faded(colour.alpha * 0.4f)}, {1, colour.Faded(0)}}));
}

Figure Sky() {
  engine::Random random(5);
  Figure clouds;
  for (int i = 0; i < 60; ++i) {
    const float y = random.Range(-370.f, 0.f);
    // Clouds flatten toward the horizon: at y = 0 the half-height is 5, at y = -370 it lies
    // between 16 and 46.
    const vec2 radius = {random.Range(140.f, 340.f), 5 - y * random.Range(0.03f, 0.11f)};
    const Paint underlit = Downward({{0.2f, Colour(0xa04830, 0.45f).Towards(0x1c1622, -y / 400)},
                                     {1, Colour(0xf08a48, 0.5f).Towards(0x70343a, -y / 400)}});
    clouds +=
        Ellipse(radius.x, radius.y).Fill(underlit).At(random.Range(-kHalfWidth, kHalfWidth), y);
  }
  return Box(kSize.x, kSize.y)
             .Fill(Downward(
                 {{0, 0x171a26}, {0.24f, 0x47293a}, {0.45f, 0xb04a2c}, {0.6f, 0xf2a04a}})) +
         Halo(620, 330, {0xffc870, 0.85f}).At(130, 60) + Circle(104).Fill(0xfff0c0).At(130, 48) +
         clouds.With(Ragged({34, 9}, 11)).With(Blur(1.5f));
}

/// A range of hills whose crest wanders about `y`, fading into the haze at its foot.
Figure Ridge(float y, float relief, Colour colour, Colour haze) {
  Course outline = {{kHalfWidth, 400}, {-kHalfWidth, 400}};
  for (float x = -kHalfWidth; x <= kHalfWidth; x += 4) {
    // Offsetting by y gives each range its own stretch of noise; without it the ridges would
    // repeat one another's crest.
    const vec2 place = {x, y * 9};
    const float rise = 1 - std::abs(Patches(place, 620)) * 1.3f + 0.25f * Patches(place, 110) +
                       0.06f * Patches(place, 24);
    // Relief is least at x = 130, under the sun, and grows to either side: a factor of 0.3 there,
    // about 1.7 at the left edge.
    outline.emplace_back(x, y - relief * rise * (0.3f + std::abs(x - 130) / 700));
  }
  return Polygon(outline).Fill(Downward({{0.1f, colour}, {0.6f, haze}}));
}

Figure Ruins() {
  const Figure church = Path("M0 0V-70L14-128L28-70V-46H52L60-30L74-38L90-20V0ZM10-66V-50H18V-66Z");
  const Figure works =
      Path("M0 0V-36L26-52V-36L52-52V-36H62L65-118H73L76-36H88L91-92L98-86L101-30L130-24V0Z");
  const Figure terrace = Path(
      "M0 "
      "0V-54L12-62L20-48L30-56V-30H44V-44L62-60L80-44V0ZM8-40h7v11h-7zM54-36h7v11h-7zM67-36h7v11h-"
      "7z");
  // A negative x scale mirrors a figure about its own origin, so the last terrace covers 770 to
  // 850 and overlaps the one at 700 by 10.
  return (church.At(-620, 0) + terrace.At(-720, 0) + terrace.Scaled(-1, 0.8f).At(-440, 0) +
          works.At(560, 0) + terrace.At(700, 0) + terrace.Scaled(-1, 1).At(850, 0))
      .Fill(0x4d2626);
}

Figure Viaduct() {
  // Each span is 162 wide but repeats every 160, which overlaps the piers by 2 and leaves no seam.
  // Twelve of them from -880 reach past both edges.
  const Figure span = Path("M-81 0H81V290H62V92A62 62 0 0 0-62 92V290H-81Z");
  const Figure archStones = Path("M-67 92A67 67 0 0 1 67 92").Stroke(0x3e2424, 9).Dashed(9, 2.4f);
  const Figure courses = Line({-kHalfWidth, 15}, {kHalfWidth, 15}).Stroke(0x3a2222, 6).Dashed(7, 7);
  return (span.Fill(Downward({{0, kDusk}, {0.8f, 0x4a2824}})) + archStones)
             .At(-880, 0)
             .Repeated(12, {160, 0}) +
         courses + Box(kSize.x, 8).At(0, 4).Fill(kNight) +
         Box(kSize.x, 1.4f).Fill(kLamp.Faded(0.55f));
}

Figure Train() {
  // The radius of 17 plus half the stroke makes 19, hence the -19 that sets the large wheels on
  // the rail. The small wheel scales that to 11.
  const Figure spoked = Circle(17).Fill(kNight.Faded(0)).Stroke(kNight, 4) +
                        Line({0, 0}, {0, 17}).Around(10).Stroke(kNight, 2) + Circle(5);
  const Figure wheel = spoked.Scaled(0.58f).At(0, -11);
  const Figure rigging =
      Path("M34-13H150M50-77H146M70-77V-70M132-77V-70M-4-86H56M-190-70V-112M-300-70V-78H-200V-70")
          .Stroke(kNight, 2.4f);
  const Figure pennant =
      Path("M-190-112Q-206-116-216-109T-240-108L-228-102L-238-95Q-222-93-212-98T-190-96Z")
          .Fill(kDusk);
  const Figure engine =
      Path(
          "M0-30V-84H50V-70H78Q86-86 94-70H112Q118-80 "
          "124-70H146L143-96H163L160-70H176Q188-56 184-34L212-4H172V-14H138V-32H14Z") +
      spoked.At(34, -19).Repeated(3, {41, 0}) + wheel.At(156, 0);
  const Figure bogies =
      wheel.At(20, 0).Repeated(2, {24, 0}).Repeated(2, {86, 0}) + Box(170, 5).At(75, -22);
  const Figure wagon = Path("M0-16V-54L12-70H138L150-54V-16Z") + bogies;
  const Figure turret = Path("M52-69L58-90H92L100-69ZM57-85L6-98L5-93L55-78Z");
  const Figure rearWagon = Path("M0-16V-40Q8-48 16-42Q26-49 36-42V-30H90V-66H150V-16Z") + bogies;
  const Figure gunner = Path("M44-30L50-56L49-72L62-74L66-54L72-30H64L58-48L52-30Z") +
                        Path("M47-76Q46-88 56-88T65-76Z") +
                        Path("M60-72L14-62L15-58L38-61L40-54L44-55L45-62L60-63Z");
  const Figure slits = Box(14, 4).At(28, -48).Repeated(4, {31, 0}).Fill(kLamp);
  const Figure flash =
      Halo(60, 44, {0xffd890, 0.9f}) + Path("M12-2L-4-12L-2-4L-30 7L-2 5L0 14Z").Fill(0xfffbe0);
  const Figure beam =
      Path("M0-4L420-50V56L0 4Z").Fill(Across({{0, kLamp.Faded(0.75f)}, {1, kLamp.Faded(0)}}));
  // Wagons are 150 long and set 162 apart, leaving gaps of 12. Beam and flash come first so that
  // the dark train covers their inner ends.
  return beam.At(184, -54) + flash.At(-480, -58) +
         (engine + (wagon + turret).At(-162, 0) + wagon.At(-324, 0) +
          (rearWagon + gunner).At(-486, 0))
             .Fill(kNight) +
         rigging + pennant + slits.At(-324, 0).Repeated(2, {162, 0}) +
         Box(22, 17, 2).At(25, -64).Fill(kLamp) + Halo(26, 26, 0xfff6d0).At(184, -54);
}

Figure Smoke() {
  engine::Random random(3);
  Figure plume;
  // Runs from the oldest puff to the newest, so the small dark ones by the chimney lie on top of
  // the wide, thin ones.
  for (float t = 1; t > 0; t -= 0.012f) {
    // The plume climbs early and then trails: at t = 0.25 it is 95 back and already 75 up, against
    // 760 and 150 at t = 1.
    const vec2 at = {-760 * t * std::sqrt(t), -150 * std::sqrt(t)};
    const Paint puff =
        Downward({{0.3f, {0x21161a, 0.85f - 0.75f * t}}, {1, {0x8a4630, 0.8f - 0.75f * t}}});
    plume += Circle(9 + 62 * t * random.Range(0.6f, 1.f))
                 .Fill(puff)
                 .At(at + 34 * t * vec2(random.InsideUnitSphere()));
  }
  return plume.With(Ragged({24, 24}, 11));
}

/// About 200 high, standing on the origin and shambling to the right.
Figure Walker(engine::Random& random) {
  const Figure claw =
      Path("M0 0L11-5L19-1M0 0L13 1L19 7M0 0L10 6L13 13M0 0L3 10").Stroke(kNight, 2.8f);
  auto arm = [&](float lift) {
    return (Path("M0 0L33 11").Stroke(kNight, 14) + Path("M33 11L64 6").Stroke(kNight, 9) +
            Path("M8 6L14 27L20 17L27 29L33 14Z").Fill(kNight) + claw.At(65, 6))
        .Turned(lift)
        .At(6, -60);
  };
  const Figure helmet = Path("M-20-2L-15-8C-14-26 14-26 16-9L23-5Z");
  const Figure skull =
      Path("M-12-4C-13-22 15-22 15-5L17 3L13 4L13 8L4 8L11 17L7 20L-7 9L-10 20L-19 14Z");
  const Figure eyes = Halo(9, 7, {0xd8ff70, 0.6f}).At(7, -2) +
                      Ellipse(2.1f, 1.4f).At(3, -2).Repeated(2, {8, 0}).Fill(0xf4ffc0);
  const Figure head = (random.Value() < 0.45f ? skull + helmet : skull).Fill(kNight) + eyes;
  const Figure coat = Path(
      "M-16-58Q-6-76 14-70Q24-56 18-30L17-4L23 26L13 17L8 32L0 18L-9 34L-13 17L-24 "
      "28L-15-8Q-22-36-16-58Z");
  const Figure upper = coat.Fill(kNight) + arm(random.Range(-35.f, 5.f)) +
                       arm(random.Range(10.f, 80.f)) +
                       head.Turned(random.Range(-22.f, 14.f)).At(14, -84);
  // Each entry holds two legs that start at y = -92, the height at which the upper body is set; a
  // new stride must keep that.
  static constexpr std::array kStrides = {"M2-92L20-50L17-5H30M-4-92L-10-48L-36-12L-28-3",
                                          "M2-92L26-56L38-7L49-11M-4-92L-12-50L-22-5H-9",
                                          "M2-92L9-48L0-5H13M-4-92L12-54L-18-24L-14-12"};
  const Figure legs = Path(random.Pick(kStrides)).Stroke(kNight, 14);
  return legs + upper.Turned(random.Range(2.f, 22.f)).At(0, -92);
}

Figure Horde(int count, float y, float scale, int seed) {
  engine::Random random(seed);
  Figure horde;
  for (int i = 0; i < count; ++i) {
    // Each walker has its own slot and keeps to the middle 80% of it, so neighbours never
    // coincide. With 7 of them a slot is about 245 wide, and the first falls between -832 and
    // -636.
    const float x = kSize.x * ((i + random.Range(0.1f, 0.9f)) / count - 0.5f);
    // The gap left in the middle grows with scale: about 7 to either side at 0.42, 112 at 0.74 and
    // 347 at 1.45. A negative x scale makes those on the right face left.
    const float size = scale * random.Range(0.85f, 1.12f);
    // The nearest keep to the sides, and all of them turn toward the train.
    if (std::abs(x) > 330 * (scale - 0.4f))
      horde += Walker(random).Scaled(x < 0 ? size : -size, size).At(x, y + random.Range(0.f, 14.f));
  }
  return horde;
}

/// Those that have climbed onto the line behind the train.
Figure Pursuers() {
  engine::Random random(12);
  Figure pursuers;
  // Starts 124 behind the last wagon, whose rear is at 200 - 486 = -286, and works back to the
  // left edge.
  for (float x = -410; x > -kHalfWidth; x -= random.Range(34.f, 80.f))
    pursuers += Walker(random).Scaled(0.36f).At(x, 0);
  return pursuers;
}

Figure Mist(float y, float thickness) {
  constexpr Colour kHaze = 0xb8603a;
  return Box(kSize.x, 220)
      .At(0, y)
      .Fill(Downward({{0, kHaze.Faded(0)}, {0.6f, kHaze.Faded(thickness)}, {1, kHaze.Faded(0)}}));
}

}  // namespace

engine::Image TitleArt() {
  // Each ridge that follows a horde hides its feet. The smoke starts at 353 because the chimney
  // stands about 153 along an engine set at 200, so the two must move together.
  const Figure scene = Sky() + Ridge(96, 120, 0x7c3a34, 0xe08a48) +
                       Ridge(150, 90, 0x552a2c, 0xb85c36) + Ruins().At(0, kDeckY) +
                       Smoke().At(353, kDeckY - 98) + Viaduct().At(0, kDeckY) +
                       Train().At(200, kDeckY) + Pursuers().At(0, kDeckY) + Mist(270, 0.7f) +
                       Horde(44, 338, 0.42f, 1).Opacity(0.6f) + Ridge(348, 14, kDusk, kDusk) +
                       Mist(320, 0.22f) + Horde(17, 372, 0.74f, 2).Opacity(0.92f) +
                       Ridge(382, 22, kNight, kNight) + Horde(7, 430, 1.45f, 6);
  return Rasterise(scene, kSize, kBackdropPixelsPerUnit);
}

}  // namespace art::svg::desk
