/*
 * Builds emblems as vector figures around the origin, with y down, by adding painted shapes
 * together; a later addition covers an earlier one. Symmetric parts are drawn on one side and
 * doubled with Mirrored, and repeated parts are spun about the origin with Around. Calls chained
 * on a figure apply in the order written, so scaling or turning before At happens about the part's
 * own origin. Nothing is kept between calls.
 */
#include <array>

#include <glm/trigonometric.hpp>

#include "art/kit/motifs.h"

namespace art::svg::desk {
namespace {

// The eye is laid over the dark socket inside the mirrored group, so it must be given in left-side
// coordinates and appears on both sides. The jaw comes first so that the cranium hides its top
// edge. Upper teeth step by their own width of 6 from -15 to 15, which centres the row.
Figure SkullWithEyes(const Figure& leftEye) {
  const Figure cranium = Path(
      "M0-46C24-46 38-30 37-10C37-2 33 2 35 9C35 17 25 19 20 21L18 30H-18L-20 21"
      "C-25 19-35 17-35 9C-33 2-37-2-37-10C-38-30-24-46 0-46Z");
  const Figure socket = Path("M-5-3C-12-8-22-14-28-10C-32-2-28 9-18 9C-11 9-5 4-5-3Z");
  const Figure tooth = Box(6, 11, 2).Fill(kCream).Stroke(kInk, 1.1f);
  return Ball(Path("M-26 16L-23 37Q-12 48 0 48Q12 48 23 37L26 16Z"), kBone.Darker(0.12f)) +
         Box(38, 16, 4).At(0, 29).Fill(kSoot) +
         tooth.Scaled(1, 0.7f).At(-12, 37).Repeated(5, {6, 0}) +
         Ball(cranium, kBone).With(Raised(2.5f, 0.7f)) + tooth.At(-15, 27).Repeated(6, {6, 0}) +
         (socket.Stroke(kKhaki.Faded(0.5f), 6) + socket.Fill(kSoot) + leftEye +
          Path("M-31 12Q-22 12-19 19").Stroke(kInk.Faded(0.55f), 1.6f))
             .Mirrored() +
         Path("M0 5L6 17L2 19L0 17L-2 19L-6 17Z").Fill(kSoot) +
         Path("M12-44L9-35L15-29L11-21M15-29L22-28").Stroke(kInk, 1.4f);
}

}  // namespace

// An empty figure adds nothing over the sockets, so they stay dark.
Figure Skull() { return SkullWithEyes({}); }

Figure HornedSkull() {
  const Figure horn = Ball(Path("M20-8C44-8 54-28 42-50C42-34 34-28 16-26Z"), 0x6e5540) +
                      Path("M31-10L27-27M40-16L34-30M46-26L39-35").Stroke(kSoot.Faded(0.6f), 1.3f);
  const Figure eye = Circle(4.5f).At(-17, -1).Fill(0xffd060).With(Glow(0xff3010, 3.5f));
  // The horns go underneath so that the skull covers their roots. The eye is scaled and moved
  // along with the skull: its centre (-17, -1) lands at about (-14.6, 6.1).
  return horn.Mirrored() + SkullWithEyes(eye).Scaled(0.86f).At(0, 7);
}

Figure Heart() {
  return Ball(
             Path("M0 44C-20 26-45 10-45-15C-45-42-10-48 0-22C10-48 45-42 45-15C45 10 20 26 0 44Z"),
             kScarlet)
             .With(Raised(3)) +
         Path("M-40 2H-19L-12-14L-1 20L9-6L14 2H40").Stroke(kCream, 4.5f);
}

Figure Flame() {
  const Figure tongue = Path(
      "M2-48C6-30 24-24 22-6C28-9 30-15 30-21C46 6 38 47 0 47C-36 47-44 12-26-14"
      "C-26-6-23-1-18 1C-22-20-8-32 2-48Z");
  // The negative x scale flips the middle tongue so that it doesn't echo the outer one. The shifts
  // keep the feet close together: 47 becomes 47 * 0.68 + 13 = 45 and 47 * 0.38 + 26 = 44.
  return Slab(tongue, 0xdd4318) +
         tongue.Scaled(-0.68f, 0.68f).At(0, 13).Fill(kAmber.Lighter(0.1f)) +
         tongue.Scaled(0.38f).At(0, 26).Fill(0xffefa8);
}

Figure Snowflake() {
  const Figure arms = Path("M0 0V-44M-11-38L0-28L11-38M-10-22L0-14L10-22").Around(6);
  return Wire(arms, 0xbfe6f7, 5.5f) + Polished(Star(11, 8, 6), 0xdff4ff);
}

Figure Lightning() { return Polished(Path("M-4-48H26L8-12H30L-18 49L-5 7H-28Z"), 0xffd23c); }

Figure Burst() {
  const Figure blast = Path(
      "M0-49L9-24L30-39L24-14L49-12L28 4L44 26L19 21L17 47L0 27L-19 45L-19 19L-46 21L-28 1"
      "L-47-19L-21-17L-26-42L-8-25Z");
  return Slab(blast, 0xe04a18) + blast.Scaled(0.68f).Turned(14).Fill(0xffb028) +
         blast.Scaled(0.38f).Fill(0xfff6cc);
}

Figure Infinity() {
  return Wire(Path("M0 0C10-14 18-19 26-19A18 19 0 0 1 26 19C18 19 10 14 0 0"
                   "S-18-19-26-19A18 19 0 0 0-26 19C-18 19-10 14 0 0Z"),
              0xffd857, 10);
}

Figure Chevrons(int count) {
  constexpr float kPitch = 23;
  // Copies run down from 0, so the column is pulled up by half its length: three sit at -23, 0 and
  // 23. The float pitch keeps the half for even counts, as in -11.5 for two.
  return Polished(Path("M0-22L38 2V20L0-4L-38 20V2Z"), kGold)
      .Repeated(count, {0, kPitch})
      .At(0, -kPitch * (count - 1) / 2);
}

Figure Target() { return Wire(Circle(37) + Line({0, -47}, {0, -26}).Around(4), 0xf0452a, 5); }

Figure Laurel(Colour metal) {
  constexpr int kLeaves = 8;
  const Figure leaf =
      Path("M0 0Q-7-9 0-19Q7-9 0 0Z").Fill(Sheen(metal)).Stroke(metal.Darker(0.7f), 0.9f);
  const Figure pair = (leaf.Turned(32) + leaf.Turned(-28)).At(41, 0);
  Figure branch;
  // Goes from the tip at -28 degrees down to 84 near the foot, so lower leaves overlap those
  // above.
  for (int i = kLeaves - 1; i >= 0; --i) branch += pair.Turned(84 - 16.0f * i);
  return branch.Mirrored();
}

Figure WingedWheel() {
  const Figure tyre =
      Path("M-22 0A22 22 0 1 0 22 0A22 22 0 1 0-22 0M-15 0A15 15 0 1 0 15 0A15 15 0 1 0-15 0");
  const Figure wing = Path("M24-17H50L46-9H27ZM27-5H44L40 3H27ZM26 7H37L33 15H23Z");
  return tyre + Box(4, 34).Around(3) + Circle(6) + wing.Mirrored();
}

Figure FacetedStar(float radius, Colour metal, int points, float waist) {
  const float half = glm::radians(180.0f / points);
  // The centre, a tip and the valley half a step clockwise from it. This triangle and its flipped
  // twin fill one point of the star.
  const std::array<glm::vec2, 3> corners = {
      {{0, 0}, {0, -radius}, radius * waist * glm::vec2(glm::sin(half), -glm::cos(half))}};
  Figure star = Star(radius, radius * waist, points).Fill(metal).Stroke(metal.Darker(0.75f), 1.8f);
  for (int i = 0; i < points; ++i) {
    const float turn = 360.0f * i / points;
    for (float side : {1.0f, -1.0f}) {
      // A facet leans a quarter turn away from its ridge, and the lamp is at the top left.
      const float lit = glm::cos(glm::radians(turn + side * 70 + 35));
      // At turn 0 the right facet has cos(105) = -0.26 and is darkened by 0.13; the left has
      // cos(-35) = 0.82 and is lightened by 0.45.
      const Colour shade = lit > 0 ? metal.Lighter(0.55f * lit) : metal.Darker(-0.5f * lit);
      star += Polygon(corners).Scaled(side, 1).Turned(turn).Fill(shade);
    }
  }
  return star;
}

Figure CirclingArrows(Colour colour) {
  return Slab(Path("M-44-6A44 44 0 0 1 28-34L35-42L42-10L11-14L19-24A31 31 0 0 0-31-5Z"), colour)
      .Around(2);
}

Figure Locomotive() {
  constexpr Colour kIron = 0x4a5248;
  const Figure window = Box(9, 9, 1.5f).At(26, -21).Fill(0xffc860).Stroke(kSoot, 1.2f);
  const Figure buffer = Ball(Circle(6).At(29, 22), kSteel);
  const Figure plough = Slab(Path("M0 26H36L44 43L0 50Z"), kRed) +
                        Path("M8 29L10 46M17 29L21 44M27 29L32 42").Stroke(kSoot, 2.6f);
  // For the rivets, the first At sets a radius of 24, Around spreads them, and the second At moves
  // the ring onto the boiler's centre.
  return Slab(Path("M-35 20V-26Q0-42 35-26V20Z"), kIron.Darker(0.25f)) + window.Mirrored() +
         Cylinder(Path("M-7-26L-10-46H10L7-26Z"), kIron) +
         Cylinder(Box(25, 5, 2).At(0, -47), kBrass) + Ball(Circle(26).At(0, -4), kIron) +
         Wire(Circle(21).At(0, -4), kIron, 1.5f) + Rivet(1.3f).At(0, -24).Around(16).At(0, -4) +
         plough.Mirrored() + Slab(Box(80, 10, 1.5f).At(0, 22), kScarlet) + buffer.Mirrored() +
         Polished(Circle(12).At(0, -4), kBrass) +
         Circle(8.5f).At(0, -4).Fill(0xfff8d8).With(Glow(0xffc850, 4));
}

}  // namespace art::svg::desk
