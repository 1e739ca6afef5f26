/*
 * Draws the objects and papers of a desk as icon motifs, layering parts from back to front. Die
 * and Snapshot supply the bodies that the dice and photographs repeat with different contents.
 * Several motifs stamp the winged wheel on themselves; it comes without paint, so the motif that
 * uses it picks the colour. Parts are often turned about the origin before being moved, so the
 * order of those calls matters.
 */
#include "art/kit/motifs.h"

namespace art::svg::desk {
namespace {

Figure Die(const Figure& pips) { return Slab(Box(50, 50, 10), kCream) + pips.With(Sunk(1.2f)); }

Figure Snapshot(Colour sky) {
  const Figure view = Box(60, 44).At(0, -4);
  // The frame is stroked last to cover the edges of the sky and the hills.
  return Slab(Box(70, 62, 1.5f), kCream) + view.Fill(Downward({{0, sky}, {1, 0xf3c982}})) +
         Circle(7).At(13, -8).Fill(kCream) +
         Path("M-30 18V2L-17-13L-4 3L6-4L30 12V18Z").Fill(0x58503f) +
         Path("M-30 18V11Q0 5 30 14V18Z").Fill(kInk) + view.Stroke(kInk, 1);
}

}  // namespace

Figure Stopwatch() {
  const Figure dial = Polished(Circle(39), kBrass) + Circle(32).Fill(kCream).With(Sunk(2.5f)) +
                      Path("M0 0V-29A29 29 0 0 1 25 15Z").Fill(kScarlet.Faded(0.55f)) +
                      Line({0, -29}, {0, -24}).Stroke(kInk, 2.2f).Around(12) +
                      Path("M-3 0L0-27L3 0L0 7Z").Turned(120).Fill(kSoot) + Rivet(4, kBrass) +
                      Path("M-26-8A27 27 0 0 1 4-27Q-16-22-26-8Z").Fill(kWhite.Faded(0.8f));
  // Crown and buttons come before the dial, which hides their lower ends. The crown reaches y
  // -55.5 and the case 39, so moving down by 8 centres the whole at about -47 to 47.
  return (Cylinder(Box(9, 12).At(0, -43), kBrass) + Cylinder(Box(20, 9, 3).At(0, -51), kBrass) +
          Cylinder(Box(10, 12, 2).At(0, -43), kBrass).Turned(42) + dial)
      .At(0, 8);
}

Figure Padlock(bool open) {
  const Figure shackle = Wire(Path("M-20 4V-20A20 20 0 0 1 20-20V-6"), kSilver, 9);
  // To open, the shackle is moved so that its left leg stands on the origin, turned there, and
  // moved back 3 higher than before. The body, whose top is at y -8, hides the ends of the closed
  // shackle.
  return (open ? shackle.At(20, 6).Turned(-24).At(-20, -9) : shackle) +
         Polished(Box(68, 54, 9).At(0, 19), kBrass) +
         Box(56, 42, 5).At(0, 19).Stroke(kBrass.Darker(0.55f), 1.2f) +
         AtCorners(Rivet(2.3f, kBrass), 22, 15).At(0, 19) +
         Path("M-3 19A7.5 7.5 0 1 1 3 19L5 33H-5Z").Fill(kSoot);
}

Figure Clipboard() {
  const Figure entry = Box(10, 10, 1).At(-17, -13).Stroke(kInk, 1.8f) +
                       Path("M-6-16H22M-6-10H13").Stroke(kInk.Faded(0.7f), 2.2f);
  const Figure tick = Path("M-22-14L-17-9L-9-22").Stroke(kScarlet, 3.4f);
  return (Slab(Box(72, 90, 6).At(0, 3), kWood) + Slab(Box(59, 73, 1).At(0, 5), kCream) +
          entry.Repeated(3, {0, 20}) + tick.Repeated(2, {0, 20}) +
          Polished(Path("M-19-28V-38H-9A9 10 0 0 1 9-38H19V-28Z"), kSilver) +
          Circle(2.6f).At(0, -41).Fill(kSoot))
      .Turned(-6);
}

Figure Trophy() {
  // The handles go first, and the cup covers their inner ends.
  return Wire(Path("M26-33H40C44-12 32-3 17 0"), kGold, 5).Mirrored() +
         Cylinder(Path("M-6 8H6Q4 24 17 31H-17Q-4 24-6 8Z"), kGold) +
         Cylinder(Path("M-29-42H29C29-12 20 8 0 12C-20 8-29-12-29-42Z"), kGold) +
         Cylinder(Box(64, 7, 3).At(0, -42), kGold) + Cylinder(Box(18, 6, 3).At(0, 13), kGold) +
         Slab(Box(54, 17, 2).At(0, 39), kLeather.Lighter(0.1f)) +
         Polished(Box(28, 8, 1).At(0, 39), kBrass) +
         WingedWheel().Scaled(0.46f).At(0, -20).Fill(kLeather);
}

Figure Photographs() {
  return Snapshot(kKhaki).Turned(-16).At(-8, -9) +
         Snapshot(0x5b7f96).Turned(8).At(8, 10).With(Shadow(1, 2));
}

Figure Gear() {
  // The teeth start at radius 32, inside the disc's 36, so the disc covers their roots. Its
  // circles are made of two half arcs because an arc that ends where it starts is not drawn in
  // SVG.
  return Slab(Path("M-10-32L-7-47H7L10-32Z"), kSteel).Around(8) +
         Polished(Path("M-36 0A36 36 0 1 0 36 0A36 36 0 1 0-36 0M-12 0A12 12 0 1 0 12 0A12 12 0 1 "
                       "0-12 0"),
                  kSilver.Darker(0.15f)) +
         Circle(25).Stroke(kSoot.Faded(0.35f), 7) + Rivet(2.4f, kBrass).At(0, -25).Around(6) +
         Wire(Circle(14), kBrass, 4);
}

Figure Crate() {
  constexpr Colour kPine = 0xb9874a;
  // Four planks 16 high cover y -18 to 46, the same span as the near edge of the crate's side.
  const Figure planks = Slab(Box(68, 16).At(-10, -10), kPine).Repeated(4, {0, 16});
  const Figure crate = Slab(Path("M-44-18L-24-40H46L24-18Z"), kPine.Lighter(0.2f)) +
                       Path("M-37-25H31M-31-33H39").Stroke(kLeather, 1.2f) +
                       Slab(Path("M24-18L46-40V22L24 46Z"), kPine.Darker(0.4f)) +
                       Path("M24-2L46-24M24 14L46-9M24 30L46 7").Stroke(kSoot.Faded(0.6f), 1.2f) +
                       planks + Slab(Box(10, 64).At(-39, 14), kWood).Repeated(2, {58, 0});
  // The grain is applied before the rivets and the stencil are added, so it marks the wood alone.
  return crate.With(Grain({30, 1.5f}, 0.4f)) + AtCorners(Rivet(2), 29, 26).At(-10, 14) +
         Sprayed(WingedWheel().Scaled(0.62f).At(-10, 15), kCream);
}

Figure DogTags() {
  // The hole lies 2 below the origin, so turning a tag swings it about its hole. Both tags are
  // then moved to where the ends of the chain meet.
  const Figure tag = Polished(Box(40, 62, 15).At(0, 24), kSilver) +
                     Box(33, 55, 12).At(0, 24).Stroke(kGunmetal.Faded(0.6f), 1) +
                     Circle(3.4f).At(0, 2).Fill(kSoot) +
                     WingedWheel().Scaled(0.3f).At(0, 19).Fill(kGunmetal) +
                     Path("M-11 32H11M-11 38H5M-11 44H9").Stroke(kGunmetal, 2.6f).Dashed(4, 1.2f);
  const Figure chain = Path("M0-10C-40-22-34-46-6-45C30-46 34-24 0-10");
  return Wire(chain, kSilver, 3).Dashed(3.4f, 1.2f) + tag.Turned(30).At(-3, -11) +
         tag.Turned(-18).At(2, -10).With(Shadow(1, 2));
}

Figure Dice() {
  const Figure pip = Circle(4.8f).Fill(kSoot);
  // Four corner pips and a red centre make a five; a column of three, mirrored, makes a six.
  return Die(AtCorners(pip, 13, 13) + Circle(5).Fill(kScarlet)).Turned(-18).At(-17, -15) +
         Die(pip.At(-13, -13).Repeated(3, {0, 13}).Mirrored())
             .Turned(16)
             .At(17, 17)
             .With(Shadow(1, 2));
}

Figure Envelope() {
  const Figure edging = Box(86, 56, 1);
  return (Slab(Box(92, 62, 3), kCream) + edging.Stroke(kScarlet, 4).Dashed(8, 8) +
          Path("M-44 29L-10-1M44 29L10-1").Stroke(kKhaki, 1.4f) +
          Slab(Path("M-46-31H46L0 9Z"), kPaper) + Ball(Star(14, 12.5f, 9).At(0, 6), kScarlet) +
          Star(8, 3.4f).At(0, 6).Fill(kRed.Darker(0.3f)))
      .Turned(-9);
}

Figure FoldedMap() {
  // The panels share their edges at x -16 and 16. The middle one slants the other way and is
  // darker, which reads as a fold; river, route and cross are drawn afterwards so that they run
  // over the creases.
  return Slab(Path("M-46-30L-16-40V32L-46 42Z"), kPaper) +
         Slab(Path("M-16-40L16-30V42L-16 32Z"), kPaper.Darker(0.2f)) +
         Slab(Path("M16-30L46-40V32L16 42Z"), kPaper) +
         Path("M-44-10Q-26-22-14-8T14-14T44-24").Stroke(0x5b8296, 3.5f) +
         Path("M-36 26Q-20 4-2 18T26 4").Stroke(kInk, 3).Dashed(5, 3) +
         Path("M23-7L37 7M37-7L23 7").Stroke(kScarlet, 4.5f);
}

Figure Coin(Colour metal) {
  // A dark copy, slightly offset, shows as the coin's thickness.
  return Circle(45).At(1.5f, 3).Fill(metal.Darker(0.55f)) + Polished(Circle(45), metal) +
         Circle(36)
             .Fill(
                 Radial({{0, metal.Lighter(0.25f)}, {1, metal.Darker(0.3f)}}, {0.6f, 0.65f}, 0.7f))
             .With(Sunk(2.2f, 0.8f)) +
         Circle(40.5f).Stroke(metal.Darker(0.45f), 2.4f).Dashed(1.6f, 2.64f) +
         FacetedStar(28, metal.Lighter(0.15f)).At(0, 1.5f);
}

}  // namespace art::svg::desk
