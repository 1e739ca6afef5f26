/*
 * Draws the medals, the shine that goes over them, and the achievement badges. Medal hangs a
 * pendant from a ribbon, while the badges stack a metal backing, an emblem and often a scroll.
 * Medals are named outright, but achievements are numbered in the order they are drawn, so moving
 * or inserting one renames those after it.
 */
#include <array>

#include <fmt/format.h>

#include "art/kit/drawings.h"
#include "art/kit/motifs.h"

namespace art::svg::desk {
namespace {

constexpr Colour kBronze = 0xb0703a;
constexpr glm::vec2 kMedalSize = {132, 200};
// Shared by Medal and the shine, so that the light falls on the pendant and not on the ribbon.
constexpr float kPendantY = 38;

Drawing Medal(std::string name, Colour silk, Colour stripe, Colour metal, const Figure& pendant) {
  const Figure cloth = Path("M-30-86H30V-38L8-16H-8L-30-38Z");
  // One stripe at the side is mirrored to make a pair around the middle one, and all three are
  // clipped to the slanting foot of the ribbon.
  const Figure weave =
      cloth.Fill(silk) +
      (Box(7, 80).At(19, -50).Mirrored() + Box(9, 80).At(0, -50)).Fill(stripe).Inside(cloth);
  const Paint folds = Across({{0, kSoot.Faded(0.35f)},
                              {0.3f, kWhite.Faded(0.16f)},
                              {0.55f, kSoot.Faded(0.12f)},
                              {0.72f, kWhite.Faded(0.08f)},
                              {1, kSoot.Faded(0.45f)}});
  // The order is from back to front: the ribbon hides the top of the wire ring, the translucent
  // folds shade the stripes, and the pendant covers the rest of the ring.
  return {std::move(name), kMedalSize,
          Finished(Wire(Circle(7).At(0, -13), metal, 2.6f) + weave.With(Grain({30, 1}, 0.3f)) +
                   cloth.Fill(folds) + Polished(Box(68, 11, 2).At(0, -87), metal) +
                   pendant.At(0, kPendantY))};
}

Figure Relieved(const Figure& motif, float scale) {
  return motif.Scaled(scale).With(Shadow(1.2f, 1.2f, 0.7f));
}

Figure Roundel(float radius, Colour metal, Colour enamel) {
  return Polished(Circle(radius), metal) + Ball(Circle(radius * 0.82f), enamel).With(Sunk(1.8f));
}

Figure Shield(Colour metal, Colour enamel) {
  const Figure shield = Path("M0-48Q18-38 40-40C44 4 32 32 0 49C-32 32-44 4-40-40Q-18-38 0-48Z");
  return Polished(shield, metal) + Ball(shield.Scaled(0.85f), enamel).With(Sunk(2));
}

/// The figure that an achievement asks for, on a scroll across its foot.
Figure Scroll(std::string_view text) {
  return Slab(Path("M-40 24H40L35 34L40 45H-40L-35 34Z"), kCream) +
         Text(text, 22, Face::Heading, 1).At(0, 34.5f).Fill(kSoot);
}

/// Metals rise with the rank of an achievement within its kind.
Colour MetalFor(int rank, int ranks) {
  // Integer division cuts the ranks into thirds: of 15, ranks 0 to 4 are bronze, 5 to 9 silver and
  // 10 to 14 gold. Four ranks give bronze, bronze, silver, gold. A rank must stay below ranks, or
  // the index runs off the array.
  return std::array{kBronze, kSilver, kGold}[rank * 3 / ranks];
}

}  // namespace

Drawings Medals() {
  const Figure lozenge = FacetedStar(52, kSilver, 4, 0.5f);
  const Figure shine = Circle(62).Fill(Radial({{0, {0xfff2c0, 0.45f}}, {1, {0xfff2c0, 0}}})) +
                       (Sparkle(20).At(-26, -24) + Sparkle(12).At(30, 18) + Sparkle(7).At(20, -34))
                           .With(Glow(0xffe9a0, 2));
  return {
      Medal("medal_2", kOlive, kCream, kBronze, Coin(kBronze)),
      Medal("medal_3", kNavy, kCream, kSilver,
            lozenge.Scaled(0.82f).Turned(45) + lozenge + Roundel(26, kSilver, kNavy) +
                Relieved(CrossedRifles(), 0.5f)),
      Medal("medal_4", kRed, kGold, kGold,
            Laurel(kGold).Scaled(1.04f) + FacetedStar(50, kGold) + Roundel(17, kGold, kRed)),
      Medal("medal_5", 0x4a2260, kGold, kGold,
            FacetedStar(57, kGold, 16, 0.72f) + FacetedStar(50, kScarlet, 8, 0.55f) +
                Roundel(30, kGold, kCream) + Relieved(Locomotive(), 0.45f)),
      {"medal_shine", kMedalSize, shine.At(0, kPendantY)},
  };
}

Drawings Achievements() {
  Drawings icons;
  auto award = [&](const Figure& figure) {
    // The size is read before the icon is added, so numbering starts at 1. Guns take 1 to 15, the
    // two tallies 16 to 21 and 22 to 25, and the emblems 26 to 33.
    icons.push_back(Icon(fmt::format("achievement_{}", icons.size() + 1), figure));
  };

  constexpr int kGuns = 15;
  const Figure rifles = Relieved(CrossedRifles(), 0.78f).At(0, -7);
  for (int gun = 0; gun < kGuns; ++gun) {
    // Enamels repeat every five guns, just as the metal changes, so no two shields share both.
    // Index 7 is silver with red and reads No. 8.
    const Colour enamel =
        std::array{kOlive, kNavy, kRed, Colour(0x27736e), Colour(0x5a4a7c)}[gun % 5];
    award(Shield(MetalFor(gun, kGuns), enamel) + rifles + Scroll(fmt::format("No. {}", gun + 1)));
  }

  auto tally = [&](std::initializer_list<std::string_view> counts, Colour enamel,
                   const Figure& motif) {
    int rank = 0;
    for (std::string_view count : counts) {
      const Colour metal = MetalFor(rank++, counts.size());
      award(FacetedStar(50, metal, 14, 0.82f) + Roundel(40, metal, enamel) +
            Relieved(motif, 0.6f).At(0, -6) + Scroll(count));
    }
  };
  tally({"1", "50", "200", "500", "2000", "5000"}, kRed, Skull());
  tally({"1", "5", "20", "50"}, 0x2c2438, HornedSkull());

  for (const Figure& emblem : {Burst(), Cartridges(), Coin(kSilver), Chevrons(3), Skull(),
                               Lightning(), Cuirass(), Infinity()}) {
    award(Roundel(38, kGold, kNavy) + Laurel(kGold) + Relieved(emblem, 0.54f));
  }
  return icons;
}

}  // namespace art::svg::desk
