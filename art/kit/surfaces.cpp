/*
 * Builds sheets, hides, cards and desk fittings by passing flat shapes through chains of effects.
 * With works on the result so far, so its place in the chain matters: parts added afterwards are
 * untouched by it, and a shadow put on a sum falls once for the whole. Small builders return
 * figures in their own coordinates, and the functions at the end give them sprite names and sizes.
 */
#include "art/kit/drawings.h"

// Paper and leather. They are drawn at about the size they are used at, because their grain
// stretches with them.
namespace art::svg::desk {
namespace {

constexpr Colour kStain = 0x8a5a22;

// Both stops share one hue and differ in opacity alone, so the blot melts into the paper without
// an edge.
Figure Blot(float radiusX, float radiusY, float strength) {
  return Ellipse(radiusX, radiusY)
      .Fill(Radial({{0, kStain.Faded(strength)}, {1, kStain.Faded(0)}}));
}

Drawing Paper() {
  constexpr glm::vec2 kSize = {640, 560};
  const Figure sheet = Box(kSize.x, kSize.y, 3);
  const Figure cupRing = Circle(52).Stroke(kStain.Faded(0.1f), 4) +
                         Path("M-40-30A50 50 0 0 1 46-18").Stroke(kStain.Faded(0.1f), 7);
  const Figure stains = Blot(150, 90, 0.1f).At(-170, 180) + Blot(110, 120, 0.09f).At(205, -150) +
                        Blot(9, 7, 0.3f).At(-262, -196) + Blot(5, 5, 0.3f).At(-248, -181) +
                        Blot(7, 6, 0.25f).At(120, 250) + cupRing.At(246, 204);
  const Paint lamplight =
      Radial({{0, 0xf3ead0}, {0.7f, kPaper}, {1, 0xdccba2}}, {0.42f, 0.36f}, 0.8f);
  // Ragged comes after the stains and foxing, so they are torn along with the edge instead of
  // hanging past it.
  const Figure top = (sheet.Fill(lamplight) + stains)
                         .With(Foxed(kStain.Faded(0.75f), 14))
                         .With(Ragged({26, 26}, 2.2f))
                         .With(Relief(46, 0.9f, 4));
  const Figure under = sheet.Fill(0xb9a479).Stroke(kInk.Faded(0.4f), 0.8f);
  // Two plain sheets peep out below and to the right, and one shadow serves all three.
  return Stretchy("paper", kSize,
                  (under.At(3, 3.5f) + under.At(1.5f, 1.5f) + top).With(Shadow(2.5f, 3.5f, 0.7f)),
                  {44, 44});
}

Drawing Leather(std::string name, glm::vec2 size) {
  const Figure hide =
      Box(size.x, size.y, 16)
          .Fill(Radial({{0, 0x70422a}, {0.7f, 0x55301d}, {1, 0x3f2315}}, {0.4f, 0.3f}, 0.85f))
          .With(Relief(4.5f, 0.8f, 1))
          .With(Grain({70, 70}, 0.22f))
          .With(Foxed(kSoot.Faded(0.85f), 11))
          .With(Raised(3, 0.6f));
  const Figure corner = Path("M-1 44V15Q-1-1 15-1H44L38 7Q14 12 7 38Z")
                            .Fill(Sheen(kBrass.Darker(0.12f)))
                            .Stroke(kSoot, 1.2f) +
                        Rivet(2.6f, kBrass).At(10, 10);
  // The corner is drawn for the top left, so moving it back by half the size puts it in place, at
  // (-280, -260) for a 560 by 520 hide. Mirroring adds the right one, and the later flip in y
  // makes the bottom pair.
  const Figure topCorners = corner.At(-size / 2.f).Mirrored();
  return Stretchy(
      std::move(name), size,
      (hide + Stitched(Box(size.x - 20, size.y - 20, 10)) + topCorners + topCorners.Scaled(1, -1))
          .With(Shadow(3, 4, 0.85f)),
      {48, 48});
}

Drawing Card(std::string name, glm::vec2 size) {
  // The blot follows the card's size. Its offset and radius take 0.2 + 0.3 = 0.5 of the height, so
  // it just reaches the bottom edge without spilling over: a 260 by 170 card has it at (52, 34)
  // with radii 52 and 51.
  const Figure card =
      Box(size.x, size.y, 4).Fill(Linear({0.3f, 0}, {0.6f, 1}, {{0, 0xf8f0d9}, {1, 0xe4d5ae}})) +
      Blot(size.x * 0.2f, size.y * 0.3f, 0.08f).At(size * 0.2f);
  const Figure printed = card.With(Foxed(kStain.Faded(0.6f), 6)).With(Relief(22, 0.5f)) +
                         Box(size.x - 11, size.y - 11, 2).Stroke(kInk.Faded(0.28f), 1);
  // The outline comes after Ragged so that it traces the torn edge and not the straight box.
  return Stretchy(std::move(name), size,
                  printed.With(Ragged({20, 20}, 1.1f))
                      .With(Outline(kLeather.Faded(0.55f), 0.8f))
                      .With(Shadow(2.5f, 2.6f, 0.65f)),
                  {18, 18});
}

Drawing Photograph() {
  constexpr glm::vec2 kSize = {340, 210};
  const Figure view = Box(kSize.x - 20, kSize.y - 20);
  const Figure backdrop =
      view.Fill(Radial({{0, 0xdedcbe}, {0.6f, 0xb0b394}, {1, 0x787c60}}, {0.48f, 0.42f}, 0.72f))
          .With(Grain({50, 50}, 0.1f, 3))
          .With(Sunk(1, 0.5f));
  const Figure gloss = view.Fill(
      Linear({0, 0}, {1, 0.8f},
             {{0.1f, kWhite.Faded(0)}, {0.22f, kWhite.Faded(0.13f)}, {0.4f, kWhite.Faded(0)}}));
  const Figure mount = Box(kSize.x, kSize.y).Fill(0xf7f0de).With(Foxed(kStain.Faded(0.4f), 3));
  // Ragged and the shadow act on the mount alone, so the picture inside keeps its straight edges.
  // The gloss goes last, over the picture.
  return Stretchy("photograph", kSize,
                  mount.With(Ragged({5, 5}, 1.2f)).With(Shadow(3, 3, 0.65f)) + backdrop + gloss,
                  {16, 16});
}

Figure Tab(Colour colour) {
  const Figure tab = Path("M-90 32L-84-22Q-83-32-73-32H73Q83-32 84-22L90 32Z");
  return (tab.Fill(Downward({{0, colour.Lighter(0.22f)}, {1, colour.Darker(0.14f)}}))
              .With(Relief(8, 0.35f))
              .With(Raised(2, 0.6f)) +
          tab.Stroke(colour.Darker(0.7f), 1.3f));
}

Figure Tape() {
  return Path("M-48-13H47L50-8L46-4L50 1L47 6L49 13H-47L-50 8L-46 3L-50-2L-47-7Z")
      .Fill(Downward({{0, {0xf4e6ae, 0.85f}}, {1, {0xd9c483, 0.8f}}}))
      .With(Grain({2, 22}, 0.18f))
      .With(Shadow(0.8f, 0.8f, 0.35f));
}

/// Through a hole in the page on the right, over the page's edge in the middle, into the spine.
Figure BinderRing() {
  const Figure hole = Circle(7).Fill(kSoot) + Wire(Circle(7.5f), kBrass, 2);
  const Figure arc = Path("M-26 4C-24-13 16-15 23 1");
  // The ring goes last because its ends, at (-26, 4) and (23, 1), must lie over the two holes.
  return hole.At(22, 2) + Ellipse(5, 7).At(-25, 4).Fill(kSoot) +
         Wire(arc, kSilver, 5.5f).With(Shadow(4, 1.8f, 0.5f));
}

Figure BoardClip() {
  // The circle runs the opposite way round to the outline, so it is a hole under either SVG fill
  // rule.
  const Figure jaw = Path(
      "M-78 26V12Q-78 4-68 4H-34Q-22 4-20-8A20.5 20.5 0 0 1 20-8Q22 4 34 4H68Q78 4 78 12V26Z"
      "M-7-8A7 7 0 1 0 7-8A7 7 0 1 0-7-8");
  return Finished(Polished(jaw, kBrass) + Polished(Box(164, 9, 4).At(0, 26), kBrass) +
                  Rivet(3.5f, kBrass).At(56, 13).Mirrored());
}

Figure Ribbon() {
  // The dark triangle is the fold: it fills the gap from the band's lower edge at 16 to the tail's
  // foot at 27. The band is added after the tails and covers their inner ends.
  const Figure tail = Slab(Path("M92-12H128L116 7L128 27H84V16Z"), kRed.Darker(0.15f)) +
                      Path("M84 16H102L84 27Z").Fill(kRed.Darker(0.7f));
  return (tail.Mirrored() + Slab(Box(204, 44, 1).At(0, -6), 0xa92617) +
          Path("M-102-23H102M-102 11H102").Stroke(kGold, 1.4f))
      .With(Grain({2, 2}, 0.14f))
      .With(Shadow(1.5f, 1.2f));
}

Figure Seal() {
  // The sixteen small stars sit at radius 61, about midway between the rings at 71 and 52.
  return (Star(86, 79, 32).Stroke(kWhite, 4) + Circle(71).Stroke(kWhite, 5) +
          Circle(52).Stroke(kWhite, 2) + Star(6, 2.5f).At(0, -61).Around(16).Fill(kWhite))
      .With(Worn(5, 0.3f));
}

/// A pen's line across the whole sprite, which stretches along it.
Figure PenLine(float thickness) { return Box(400, thickness).Fill(kWhite).With(Worn(2.5f, 0.02f)); }

}  // namespace

Drawings Papers() { return {Paper()}; }

Drawings Leathers() {
  return {Leather("leather", {560, 520}), Leather("leather_narrow", {260, 520})};
}

Drawings Cards() { return {Card("card", {260, 170}), Card("card_wide", {600, 112}), Photograph()}; }

Drawings Stationery() {
  const Figure stamp =
      (Box(172, 52, 7).Stroke(kWhite, 4.5f) + Box(161, 41, 3).Stroke(kWhite, 1.3f));
  const Figure inset = Box(120, 80, 4).Fill(kStain.Faded(0.16f)) +
                       Box(116, 76, 3).Stroke(kStain.Faded(0.18f), 4) +
                       Box(120, 80, 4).Stroke(kInk.Faded(0.5f), 1.3f);
  const Figure gilt = Wire(Box(100, 100, 5), 0xffcf45, 3.6f).With(Glow({0xffc030, 0.8f}, 4));
  const Figure tag =
      Box(172, 38, 4).Fill(Downward({{0, kWhite}, {1, 0xb8b8b8}})).With(Grain({9, 9}, 0.1f)) +
      Box(172, 38, 4).Stroke(0x303030, 1.5f) + Box(164, 30, 2).Stroke(kWhite, 1.2f);
  // A bend's radius is half the gap it spans, such as 5 for x -3 to 7, so the wire turns in true
  // half circles.
  const Figure clip =
      Path("M-3-16V18A5 5 0 0 0 7 18V-24A8.5 8.5 0 0 0-10-24V22A11 11 0 0 0 12 22V-14");
  // The two tabs share a size and a shape, so one can replace the other in place. The double rule
  // is balanced about its middle: the thick line covers -3.6 to -0.4 and the thin one 2.4 to 3.6.
  return {
      Stretchy("tab_on", {180, 64},
               (Tab(kPaper) + Box(150, 4, 2).At(0, -25).Fill(kRed)).With(Shadow(1, 2.5f)),
               {24, 14}),
      Stretchy("tab_off", {180, 64}, Tab(0x6a472c).With(Shadow(1, 2.5f)), {24, 14}),
      Stretchy("inset", {120, 80}, inset, {10, 10}),
      Stretchy("highlight", {100, 100}, gilt, {16, 16}),
      {"stamp", {180, 60}, stamp.With(Ragged({8, 8}, 0.8f)).With(Worn(4, 0.33f)), {16, 16}},
      {"seal", {180, 180}, Seal()},
      {"tag", {184, 52}, tag.With(Shadow(2, 1.8f)), {16, 16}},
      {"tape", {108, 34}, Tape()},
      {"paper_clip", {36, 80}, Wire(clip, kSilver, 2).With(Shadow(1.5f, 1))},
      {"ring", {76, 36}, BinderRing()},
      {"board_clip", {180, 76}, BoardClip()},
      {"ribbon", {264, 64}, Ribbon(), {52, 0}},
      {"rule", {400, 6}, PenLine(1.6f)},
      {"rule_double", {400, 10}, PenLine(3.2f).At(0, -2) + PenLine(1.2f).At(0, 3)},
  };
}

}  // namespace art::svg::desk
