/*
 * Builds the sprites for plates and panels, for tracks, knobs and switches, and for soft lights.
 * Helpers layer figures from back to front, so a later term in a sum covers an earlier one, and
 * shadows go on last, around the finished shape. Plates, Fittings and Lights then pair the results
 * with names and sizes, and share nothing that changes between calls.
 */
#include "art/kit/drawings.h"
#include "art/kit/motifs.h"

// What is made of metal: plates, panels, gauges and switches.
namespace art::svg::desk {
namespace {

constexpr Colour kArmourPlate = 0x3a3f33;

Drawing Plate(std::string name, Colour paint) {
  const Figure face = Box(220, 69, 8).At(0, -1.5f);
  const Figure engraved = Box(207, 56, 4).At(0, -1.5f);
  // A darker copy of the face, 4 units lower, shows as the thickness of the plate. The pale line
  // lies slightly below the dark one, which makes the pair look like a groove cut into the paint.
  const Figure plate = face.At(0, 4).Fill(paint.Darker(0.68f)).Stroke(kSoot, 1.6f) +
                       Enamelled(face, paint) +
                       engraved.At(0.4f, 1).Stroke(paint.Lighter(0.45f).Faded(0.45f), 1) +
                       engraved.Stroke(paint.Darker(0.6f).Faded(0.6f), 1) +
                       AtCorners(Rivet(3, paint.Towards(kSilver, 0.55f)), 98, 23).At(0, -1.5f);
  return Stretchy(std::move(name), {220, 72}, plate.With(Shadow(2.5f, 2.5f)), {20, 19});
}

Drawing Disc(std::string name, Colour paint) {
  // The painted ball has a radius of 36 on a disc of 42, which leaves a brass rim 6 units wide.
  const Figure disc = Polished(Circle(42), kBrass.Darker(0.1f)) +
                      Ball(Circle(36), paint).With(Grain({8, 8}, 0.25f, 3)).With(Sunk(2));
  return {std::move(name), {96, 96}, disc.With(Outline(kSoot, 1)).With(Shadow(2, 1.6f))};
}

Drawing Tile() {
  const Figure frame = Box(128, 128, 12);
  const Figure window =
      Box(114, 114, 7)
          .Fill(Radial({{0, 0x8f9463}, {0.55f, 0x4f5735}, {1, 0x262b1b}}, {0.5f, 0.38f}, 0.65f))
          .With(Grain({10, 10}, 0.22f, 3));
  const Figure beams = Path("M0 0L-9-90H9Z").Around(14).At(0, -16).Fill(kCream.Faded(0.07f));
  const Figure caption = Box(116, 29, 2).At(0, 43).Fill(Downward({{0, kCream}, {1, 0xd2bf92}}));
  // The beams are 90 units long but the window is only 57 from centre to edge, so they are clipped
  // to the same box as the window before both are sunk into the frame.
  const Figure tile = Enamelled(frame, 0x54503c) +
                      (window + beams.Inside(Box(114, 114, 7))).With(Sunk(2.5f)) +
                      caption.With(Foxed({0x8a5a22, 0.5f}, 3)).With(Outline(kSoot, 1)) +
                      Rivet(3.2f, kBrass).At(49, -49).Mirrored();
  // The sprite is 154 across and the frame 128, which leaves 13 units on each side for the shadow.
  return {"tile", {154, 154}, tile.With(Shadow(3.5f, 3.5f, 0.75f))};
}

Drawing Panel() {
  const Figure slab = Box(420, 320, 12);
  // The stroke straddles the edge of the slab, so clipping it leaves a worn band 3.5 units wide on
  // the inside and keeps ragged bits from spilling out.
  const Figure steel =
      slab.Fill(Radial({{0, kArmourPlate.Lighter(0.13f)}, {1, kArmourPlate.Darker(0.35f)}},
                       {0.4f, 0.25f}, 0.9f))
          .With(Grain({50, 30}, 0.3f, 4)) +
      slab.Stroke(kSteel, 7).With(Worn(8, 0.68f)).Inside(slab).Opacity(0.6f);
  const Figure bolts = AtCorners(Rivet(4.2f, kBrass), 198, 148);
  // The bolts reach 210 - 198 + 4.2 = 16.2 units in from the sides, well within the 28 given for
  // the border, so they belong to the corners. Check this when moving them.
  return Stretchy("panel", {420, 320},
                  (steel.With(Raised(3, 0.7f)) + slab.Stroke(kSoot, 2) +
                   Box(404, 304, 7).Stroke(kBrass.Faded(0.4f), 1.2f) + bolts)
                      .With(Shadow(3, 4, 0.8f)),
                  {28, 28});
}

Drawing TopBar() {
  constexpr float kWidth = 400;
  // This strip and the layers below it are 40 units wider than the sprite, so their ends lie 20
  // units outside it on both sides and no edge shows at left or right.
  const Figure strip = Box(kWidth + 40, 100)
                           .At(0, -16)
                           .Fill(Downward({{0.2f, 0x555a47}, {0.55f, 0x2f3328}, {1, 0x171a13}}))
                           .With(Grain({30, 2}, 0.25f));
  const Figure beading =
      Box(kWidth + 40, 5)
          .At(0, 34)
          .Fill(Downward({{0, kBrass.Lighter(0.5f)}, {0.5f, kBrass}, {1, kBrass.Darker(0.6f)}}));
  const Figure shadow =
      Box(kWidth + 40, 14).At(0, 43).Fill(Downward({{0, kSoot.Faded(0.7f)}, {1, kSoot.Faded(0)}}));
  return Stretchy("top_bar", {kWidth, 72},
                  shadow + strip + Box(kWidth + 40, 1.5f).At(0, 31).Fill(kSoot) + beading, {0, 0});
}

// Two strokes share one path: the brass line, 1.3 wide, lies over a dark one of 2.8, which leaves
// a dark edge of 0.75 on either side of it.
Figure Recess(const Figure& shape) {
  return shape.Fill(Downward({{0, 0x0f0d0a}, {1, 0x2b271e}})).With(Sunk(2.5f)) +
         shape.Stroke(kSoot, 2.8f) + shape.Stroke(kBrass.Darker(0.2f), 1.3f);
}

Drawing Switch(std::string name, bool on) {
  // Flips the layout with the state: when on, the knob sits at x = 37 and the word at -24, and
  // when off they change sides, so the knob never covers the word.
  const float side = on ? 1 : -1;
  const Figure slot = Box(116, 42, 21);
  const Figure knob = Polished(Circle(23), kBrass) + Circle(16).Stroke(kBrass.Darker(0.5f), 1) +
                      Ball(Circle(8), on ? Colour(0x9fe04a) : kRed);
  const Figure body =
      Enamelled(Box(130, 56, 28), kArmourPlate) +
      slot.Fill(on ? kOlive.Lighter(0.08f) : Colour(0x2a1712)).With(Sunk(3.5f)) +
      Text(on ? "ON" : "OFF", 28, Face::Heading, 1).At(-24 * side, 0).Fill(on ? kCream : kKhaki) +
      knob.With(Shadow(2, 2)).At(37 * side, 0);
  return {std::move(name), {144, 72}, body.With(Shadow(2, 1.8f))};
}

Figure SliderKnob() {
  return Finished(Polished(Path("M-17-22Q-17-27-12-27H12Q17-27 17-22V14L0 29L-17 14Z"), kBrass) +
                  Wire(Line({-8, -18}, {-8, 8}).Repeated(3, {8, 0}), kBrass.Darker(0.3f), 1));
}

Figure KeyCap() {
  // The pale top sits 2.5 units above the middle of the base, so more of the base shows below it,
  // like the front of a key.
  return (Slab(Box(31, 31, 6), 0x9c9377) +
          Box(26, 24, 4).At(0, -2.5f).Fill(Downward({{0, kPaper}, {1, 0xfffaea}})))
      .With(Outline(kSoot, 1.2f));
}

}  // namespace

Drawings Plates() {
  return {Plate("plate_go", 0x5f7329),
          Plate("plate_plain", 0x7d6236),
          Plate("plate_danger", 0x9a2316),
          Plate("plate_brass", 0xe0ae34),
          Plate("plate_steel", 0x4d555a),
          Plate("plate_pale", 0xc4c4c4),
          Disc("disc", 0x454c38),
          Disc("disc_red", kRed),
          Tile(),
          Panel(),
          TopBar()};
}

Drawings Fittings() {
  // Greys only, so a bar made with this takes on whatever colour it is multiplied by. The quick
  // fall between 0.48 and 0.54 makes the edge of the reflection.
  const Paint gloss = Downward(
      {{0, 0xe2e2e2}, {0.18f, kWhite}, {0.48f, 0xe0e0e0}, {0.54f, 0xbcbcbc}, {1, 0x929292}});
  const Figure pane = Box(120, 60, 9);
  const Figure glass = pane.Fill(Downward({{0, {0x22201a, 0.72f}}, {1, {0x0c0a07, 0.72f}}})) +
                       pane.Stroke(kSoot.Faded(0.6f), 3) + pane.Stroke(kBrass.Faded(0.6f), 1.1f);
  // Twenty ticks 18 apart run from -171 to -171 + 19 * 18 = 171, which keeps the scale centred
  // under the track.
  const Figure scale =
      Line({-171, 12}, {-171, 19}).Repeated(20, {18, 0}).Stroke(kInk.Faded(0.7f), 1.4f);
  return {
      Stretchy("well", {120, 42}, Recess(Box(120, 42, 9)), {13, 13}),
      Stretchy("glass", {120, 60}, glass, {12, 12}),
      Stretchy("bar_track", {120, 24}, Recess(Box(120, 24, 3)), {6, 6}),
      {"bar_fill", {200, 20}, Box(204, 20).Fill(gloss).With(Grain({30, 3}, 0.06f))},
      {"bar_piece", {10, 22}, Box(8, 21, 1.2f).Fill(gloss)},
      {"slider_track", {382, 48}, Recess(Box(366, 13, 6.5f)) + scale, {18, 0}},
      {"slider_knob", {48, 72}, SliderKnob()},
      {"key_cap", {36, 36}, KeyCap(), {12, 12}},
      Switch("switch_on", true),
      Switch("switch_off", false),
  };
}

Drawings Lights() {
  const Paint fading = Radial({{0, kWhite},
                               {0.35f, kWhite.Faded(0.5f)},
                               {0.7f, kWhite.Faded(0.12f)},
                               {1, kWhite.Faded(0)}});
  // Centre and radius are fractions of the box. A corner is 0.707 from the centre, or 98% of the
  // radius, and so gets nearly the full darkness, while the middle stays clear out to 45%.
  const Paint corners =
      Radial({{0.45f, kSoot.Faded(0)}, {0.75f, kSoot.Faded(0.3f)}, {1, kSoot.Faded(0.78f)}},
             {0.5f, 0.5f}, 0.72f);
  // The wedges of the rays are 125 long and the circle has a radius of 120, so the rays end where
  // the paint fades to nothing and not at a cut edge.
  return {
      {"glow", {96, 96}, Circle(48).Fill(fading)},
      {"rays", {240, 240}, Circle(120).Fill(fading).Inside(Path("M0 0L-16-125H16Z").Around(14))},
      {"sparkle", {48, 48}, Sparkle(20).With(Glow(0xffe9a0, 2))},
      {"vignette", {200, 120}, Box(200, 120).Fill(corners)},
  };
}

}  // namespace art::svg::desk
