/*
 * Draws the slot machine's sprites: a cabinet rimmed with bulbs and the parts of a reel window.
 * Layers are added from back to front, and an effect given to a sum treats it as one piece. The
 * reel and its shade are separate drawings made from the same box, so they line up when one is
 * laid over the other.
 */
#include "art/kit/drawings.h"
#include "art/kit/motifs.h"

namespace art::svg::desk {
namespace {

Figure Bulb() {
  return Circle(13).Fill(Radial({{0, {0xffd870, 0.7f}}, {1, {0xffd870, 0}}})) + Rivet(7, kBrass) +
         Circle(5).Fill(Radial({{0, kWhite}, {1, 0xffc848}}));
}

/// Its bulbs stretch with it, so it is best shown near this size.
Drawing Cabinet() {
  constexpr glm::vec2 kSize = {800, 560};
  const Figure shell = Box(kSize.x, kSize.y, 30);
  const Figure inlay = Box(kSize.x - 76, kSize.y - 76, 12);
  const Figure baize = inlay.Fill(Radial({{0, 0x4c5436}, {1, 0x1c2015}}, {0.5f, 0.35f}, 0.75f));
  // The rim between shell and inlay is 38 wide and the bulbs follow its middle: 15 from x -350 to
  // 350, at y -260 and again at 260, then 10 down either side at x 380 and -380.
  const Figure bulbs = Bulb().At(-350, -260).Repeated(15, {50, 0}).Repeated(2, {0, 520}) +
                       Bulb().At(380, -225).Repeated(10, {0, 50}).Mirrored();
  return Stretchy(
      "slot_cabinet", kSize,
      (Enamelled(shell, kRed).Outside(inlay) + baize.With(Grain({60, 60}, 0.2f, 3)).With(Sunk(5)) +
       Wire(inlay, kBrass, 4) + Wire(Box(kSize.x - 5, kSize.y - 5, 28), kBrass, 3) + bulbs)
          .With(Shadow(3, 4, 0.85f)),
      {52, 52});
}

}  // namespace

Drawings SlotCabinet() { return {Cabinet()}; }

Drawings SlotMachine() {
  const Figure window = Box(192, 292, 8);
  // Clear between 0.3 and 0.7 and dark towards both ends, so a flat strip looks like a drum
  // curving away.
  const Paint curve = Downward({{0, kSoot.Faded(0.92f)},
                                {0.14f, kSoot.Faded(0.42f)},
                                {0.3f, kSoot.Faded(0)},
                                {0.7f, kSoot.Faded(0)},
                                {0.86f, kSoot.Faded(0.45f)},
                                {1, kSoot.Faded(0.92f)}});
  const Figure drum =
      window.Fill(Across({{0, 0xcdbc92}, {0.2f, kCream}, {0.8f, kCream}, {1, 0xcdbc92}})) +
      Box(3, 292).At(84, 0).Fill(kRed.Faded(0.7f)).Mirrored();
  const Figure separator =
      Path("M14 0H74").Stroke(kKhaki, 2).Mirrored() + Star(8, 3.3f, 4).Fill(kRed);
  return {
      {"slot_reel", {200, 300}, drum},
      {"slot_reel_shade", {200, 300}, window.Fill(curve) + Wire(window, kBrass, 5)},
      {"slot_separator", {160, 20}, separator},
      Icon("slot_marker", Polished(Path("M-40-36L44 0L-40 36L-26 0Z"), kGold), 56),
  };
}

}  // namespace art::svg::desk
