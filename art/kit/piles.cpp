/*
 * Draws money in gold and silver as ten named sprites. One lying coin is the building block:
 * stacks and mounds repeat it with small random shifts, and five arrangements combine those with a
 * sack, a chest or a single coin. Stacks that stand lower in the picture are added later, so they
 * cover what is behind. An arrangement's position in the array decides the number in its sprite's
 * name.
 */
#include <array>

#include <fmt/format.h>

#include "art/kit/drawings.h"
#include "art/kit/motifs.h"
#include "engine/core/random.h"

// Money in five amounts, for the bank and the slot machine.
namespace art::svg::desk {
namespace {

Figure LyingCoin(Colour metal) {
  const Paint edge =
      Across({{0, metal.Darker(0.35f)}, {0.3f, metal.Lighter(0.3f)}, {1, metal.Darker(0.6f)}});
  // The face covers the straight top of the rim. Flattening the star to 0.42 suits the tilt of the
  // face, 6.5 / 15 = 0.43.
  return (Path("M-15 0V4.5A15 6.5 0 0 0 15 4.5V0Z").Fill(edge) +
          Ellipse(15, 6.5f).Fill(Sheen(metal)))
             .Stroke(metal.Darker(0.7f), 0.8f) +
         Ellipse(11, 4.4f).Stroke(metal.Darker(0.35f), 0.8f) +
         Star(8, 3.4f).Scaled(1, 0.42f).Fill(metal.Darker(0.3f));
}

Figure Stack(Colour metal, int coins) {
  // The height is the seed, so the wobble depends on nothing else.
  engine::Random random(coins);
  Figure stack;
  for (int i = 0; i < coins; ++i)
    stack += LyingCoin(metal).At(random.Range(-1.4f, 1.4f), -4.8f * i);
  return stack;
}

/// A mound whose foot is centred on the origin.
Figure Heap(Colour metal, int rows, float halfWidth) {
  engine::Random random(rows);
  Figure heap;
  // The top row goes first so that lower, nearer rows cover it. Zero rows give an empty heap and
  // never reach the division.
  for (int row = rows - 1; row >= 0; --row) {
    // The cast avoids integer division. With 6 rows and a half width of 36, the bottom row reaches
    // 36 and holds 9 coins; the top one reaches 6 and holds 2, at -6 and 3.
    const float reach = halfWidth * (1 - static_cast<float>(row) / rows);
    for (float x = -reach; x <= reach; x += 9) {
      const float tilt = x * 0.6f + random.Range(-22.f, 22.f);
      heap +=
          LyingCoin(metal).Scaled(0.6f).Turned(tilt).At(x, -5.5f * row + random.Range(-2.f, 2.f));
    }
  }
  return heap;
}

Figure Sack(Colour metal) {
  constexpr Colour kHessian = 0xa98a55;
  const Figure cloth =
      Ball(Path("M-12-20L-21-40Q-10-36-5-42Q3-36 11-42Q15-37 22-39L12-20Z"), kHessian) +
      Ball(Path("M-12-21H12C34-6 42 20 34 36Q0 48-34 36C-42 20-34-6-12-21Z"), kHessian) +
      Path("M-8-18Q-18-8-21 2M7-18Q15-10 19-2M0-18V-9M-5-24L-8-35M5-24L8-35")
          .Stroke(kLeather.Faded(0.6f), 1.4f);
  return cloth.With(Grain({1.4f, 1.4f}, 0.4f)) +
         Wire(Path("M-14-21Q0-16 14-21M10-19Q22-18 25-8"), kRed, 3) +
         Coin(metal).Scaled(0.36f).At(0, 15);
}

Figure Chest(Colour metal) {
  const Figure band = Polished(Box(8, 38).At(30, 25), kGunmetal.Lighter(0.15f)) +
                      Rivet(1.6f, kBrass).At(30, 13).Repeated(3, {0, 12});
  const Figure lid = Path("M-42 4L-38-36Q0-48 38-36L42 4Z");
  // The planks cover the foot of the heap, so the coins seem to lie inside. Their pitch equals
  // their height of 13, so they meet without gaps.
  return Slab(lid, kWood) + lid.Scaled(0.86f).At(0, -1).Fill(kRed.Darker(0.3f)).With(Sunk(4)) +
         Ellipse(44, 30).At(0, -10).Fill(Radial({{0, metal.Lighter(0.6f)}, {1, metal.Faded(0)}})) +
         Heap(metal, 6, 36).At(0, 4) +
         Slab(Box(88, 13).At(0, 12), kWood).Repeated(3, {0, 13}).With(Grain({30, 1.5f}, 0.45f)) +
         band.Mirrored() + Polished(Box(17, 20, 4).At(0, 16), kBrass) +
         Box(3.5f, 9, 1.7f).At(0, 17).Fill(kSoot);
}

std::array<Figure, 5> Amounts(Colour metal) {
  const Figure glints = Sparkle(10).At(-24, -14) + Sparkle(7).At(27, -24);
  return {
      (Stack(metal, 3).At(-11, 14) + Coin(metal).Scaled(0.36f).At(12, 8)).Scaled(1.35f).At(0, -9),
      (Stack(metal, 8).At(2, 14) + Stack(metal, 5).At(-20, 24) + Stack(metal, 3).At(20, 27))
          .Scaled(1.2f)
          .At(0, -2),
      Stack(metal, 12).At(-10, 18) + Stack(metal, 9).At(18, 20) + Stack(metal, 7).At(-32, 28) +
          Stack(metal, 4).At(33, 32) + Stack(metal, 3).At(-14, 37) +
          Coin(metal).Scaled(0.36f).At(10, 29),
      Sack(metal).At(-5, -3) + Stack(metal, 6).At(33, 36) + Heap(metal, 2, 13).At(-28, 41) +
          Sparkle(8).At(38, 4),
      Chest(metal) + Stack(metal, 3).Scaled(0.8f).At(37, 42) + Heap(metal, 2, 11).At(-30, 44) +
          glints,
  };
}

}  // namespace

Drawings Piles() {
  Drawings piles;
  // std::pair turns both names into const char*, so the entries share one type despite their
  // different lengths.
  for (const auto& [name, metal] : {std::pair("gold", kBrightGold), std::pair("silver", kSilver)}) {
    int size = 0;
    for (const Figure& amount : Amounts(metal)) {
      piles.push_back(Icon(fmt::format("pile_{}_{}", name, ++size), amount, 136));
    }
  }
  return piles;
}

}  // namespace art::svg::desk
