/*
 * Draws what lies over the battlefield: round buttons, parts of crosshairs, the alert banner and
 * the blood at the sides of the screen. Buttons start from a Porthole drawn for a square of 96
 * units and are scaled to size by RoundButton. Blood comes from seeded random numbers, so it is
 * the same at every bake as long as Spatter makes its draws in the same order.
 */
#include "art/kit/drawings.h"
#include "art/kit/motifs.h"
#include "engine/core/random.h"

namespace art::svg::desk {
namespace {

/// A steel bezel around tinted glass, through which the battlefield still shows.
Figure Porthole(Colour glass) {
  const Paint tint =
      Radial({{0, glass.Lighter(0.12f).Faded(0.62f)}, {1, glass.Darker(0.65f).Faded(0.82f)}},
             {0.45f, 0.38f}, 0.62f);
  // The ring runs from 40.5 to 46, and the glass below reaches 42, so no gap opens between them.
  const Figure bezel = Polished(Circle(46), kSteel.Towards(kKhaki, 0.45f)).Outside(Circle(40.5f));
  return Circle(42).Fill(tint) +
         Path("M-35-10A36.5 36.5 0 0 1 22-29Q-14-32-35-10Z").Fill(kWhite.Faded(0.16f)) +
         bezel.With(Grain({4, 4}, 0.3f)) +
         (Circle(46.4f) + Circle(40.3f)).Stroke(kSoot.Faded(0.9f), 1.2f) +
         Rivet(1.5f, kBrass).At(0, -43.3f).Turned(22.5f).Around(8);
}

Drawing RoundButton(std::string name, float size, const Figure& figure) {
  // Figures are drawn for 96 units: at size 184 the outer edge of a porthole, 46.4, lands at about
  // 89 of the 92 available.
  return {std::move(name), {size, size}, figure.Scaled(size / 96)};
}

/// White, to be tinted, with an edge that shows against snow and sky.
Drawing Sight(std::string name, glm::vec2 size, const Figure& figure) {
  return {std::move(name), size, figure.With(Outline(kSoot.Faded(0.6f), 1))};
}

Drawing AlertBanner() {
  const Paint fading =
      Across({{0, kWhite.Faded(0)}, {0.16f, kWhite}, {0.84f, kWhite}, {1, kWhite.Faded(0)}});
  // Stripes start 24 apart from -366, and the thirty-first starts at 354, so the slanted pattern
  // runs past both ends of the strip.
  const Figure hazard =
      Box(720, 9).Fill(kSoot) +
      Path("M-366 4.5L-357-4.5H-345L-354 4.5Z").Repeated(31, {24, 0}).Fill(kBrightGold);
  const Figure cloth =
      Box(720, 72).Fill(Downward({{0, 0x4a0c07}, {0.45f, 0xa32012}, {1, 0x4a0c07}}));
  const Figure banner =
      (cloth + hazard.At(0, -38).Repeated(2, {0, 76})).With(Grain({40, 8}, 0.18f));
  return {"alert_banner", {720, 88}, banner.MaskedBy(Box(720, 88).Fill(fading)).Opacity(0.94f)};
}

/// Spatter against the left edge of a sprite of `size`.
Figure Spatter(glm::vec2 size, int seed) {
  // Adding, dropping or moving a draw from this generator changes every splash after it.
  engine::Random random(seed);
  const float left = -size.x / 2;
  Figure drops;
  for (int splash = 0; splash < 15; ++splash) {
    // Fifteen splashes step evenly from top to bottom, with some jitter. In a sprite 384 high, a
    // splash at y = 192 is pushed in by 192 * 192 / 620, about 59 units, and one at the middle by
    // none.
    const float y = size.y * (splash / 14.f - 0.5f) + random.Range(-12.f, 12.f);
    // The corners are bloodied further in than the middle, which has to stay clear to aim by.
    const glm::vec2 centre = {left + random.Range(-4.f, 34.f) + y * y / 620, y};
    const float radius = random.Range(5.f, 16.f);
    drops += Circle(radius).At(centre);
    // A trickle four radii long, centred 1.3 radii below the splash, so it hangs 3.3 radii down
    // from its centre.
    drops += Box(random.Range(1.5f, 3.f), radius * 4, 2)
                 .At(centre + glm::vec2(radius * 0.4f, radius * 1.3f));
    for (int i = 0; i < 36; ++i) {
      const float flung = random.Range(0.8f, 4.5f);
      // Dividing by the distance makes far droplets small: at most 5 units at 0.8 radii, but under
      // 0.9 at 4.5.
      const float droplet = random.Range(0.8f, 4.f) / flung;
      // The order matters: the droplet is stretched and moved out along x, then turned about the
      // origin, so its long side points away from the splash, and only then moved to the centre.
      drops += Ellipse(droplet * random.Range(1.f, 3.f), droplet)
                   .At(radius * flung, 0)
                   .Turned(random.Range(0.f, 360.f))
                   .At(centre);
    }
  }
  const Figure flush =
      Box(size.x, size.y)
          .Fill(Across({{0, {0x8a0404, 0.75f}}, {0.3f, {0x8a0404, 0.25f}}, {0.8f, {0x8a0404, 0}}}));
  return flush +
         drops.Fill(0x7c0705).With(Grain({40, 40}, 0.6f)).With(Ragged({9, 9}, 3.2f)).Opacity(0.88f);
}

}  // namespace

Drawings Hud() {
  const Figure tick = Path("M-1.6-7H1.6L1 7H-1Z").Fill(kWhite);
  const Figure dot = Circle(2).Fill(kWhite);
  // The arc stops 7 units short of each axis, which leaves gaps of 14 between the four copies for
  // the wedges of the ring crosshair.
  const Figure arcs = Path("M7-39.4A40 40 0 0 1 39.4-7").Around(4).Stroke(kWhite, 2.6f);
  const Figure swap = Slab(Path("M-40-27H12V-42L44-19L12 4V-11H-40Z"), kCream).Around(2);
  const Figure trigger =
      Porthole(kRed) +
      (Circle(29) + Line({0, -36}, {0, -24}).Around(4)).Stroke(kCream.Faded(0.75f), 1.8f) +
      Finished(Cartridge().Turned(40)).Scaled(0.62f);
  const Figure reload = Porthole(kGunmetal) + Finished(CirclingArrows(kCream)).Scaled(0.74f) +
                        Finished(Cartridge()).Scaled(0.42f);
  return {
      RoundButton("hud_disc", 112, Porthole(0x33362c)),
      RoundButton("hud_fire", 184, trigger),
      RoundButton("hud_reload", 112, reload),
      Icon("reload_arrows", CirclingArrows(kCream)),
      Icon("hud_swap", swap, 64),
      Icon("hud_pause", Slab(Box(22, 72, 4).At(19, 0), kCream).Mirrored(), 64),
      Sight("crosshair", {64, 64}, tick.At(0, -17).Around(4) + dot),
      Sight("crosshair_dot", {12, 12}, dot),
      Sight("crosshair_tick", {10, 22}, tick),
      Sight("crosshair_ring", {96, 96}, arcs + Path("M-4-46H4L0-36Z").Around(4).Fill(kWhite)),
      Sight("crosshair_corner", {28, 28}, Path("M-9 9V-9H9").Stroke(kWhite, 3)),
      AlertBanner(),
  };
}

Drawings Blood() {
  constexpr glm::vec2 kSize = {320, 384};
  // The right side has its own seed and is then flipped, so the blood hugs the right edge without
  // mirroring the left.
  return {{"blood_left", kSize, Spatter(kSize, 3)},
          {"blood_right", kSize, Spatter(kSize, 8).Scaled(-1, 1)}};
}

}  // namespace art::svg::desk
