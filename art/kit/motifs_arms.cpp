/*
 * Draws weapons and soldier's gear as icon motifs, built from path outlines and the shared
 * materials. A motif is a sum of parts from back to front, so a part's place in the sum decides
 * what it hides. Cartridge is the common piece: the clutch of rounds, the magazine and the
 * ammunition box reuse it at smaller scales. Coordinates are centred on the origin with y down.
 */
#include "art/kit/motifs.h"

namespace art::svg::desk {

Figure Cartridge(Colour tip) {
  // The bullet runs down to y -18 and the case starts at -20, so the case covers the joint. The
  // darker box shows as a groove between the case's end at 39 and the rim.
  return Cylinder(Path("M-6-18C-6-32-3-42 0-48C3-42 6-32 6-18Z"), tip) +
         Cylinder(Box(15, 6).At(0, 41), kBrass.Darker(0.4f)) +
         Cylinder(Path("M-7-20H7V-12L10.5-5V39H-10.5V-5L-7-12Z"), kBrass) +
         Cylinder(Box(22, 4.5f, 1).At(0, 45), kBrass);
}

Figure Cartridges() {
  // At 0.84 the base, at about 47, comes up to 40, and the shift of 7 brings it back level with
  // the middle round.
  const Figure flanker = Cartridge().Scaled(0.84f);
  return flanker.At(-22, 7) + flanker.At(22, 7) + Cartridge();
}

Figure Magazine() {
  const Figure body = Path("M-22-32H10C10-4 15 14 29 32L2 48C-16 24-22 0-22-32Z");
  const Figure ribs = Path("M-13-20C-12 4-7 21 4 37M-5-20C-4 2 1 18 11 33M3-20C4 0 8 14 18 29");
  // The cartridge lies almost flat above the mouth of the magazine. Each rib is drawn twice, a
  // pale copy slightly offset under the dark line, so that it looks pressed into the metal.
  return Cartridge().Scaled(0.42f).Turned(86).At(-2, -38) + Slab(body, kSteel.Darker(0.2f)) +
         ribs.Stroke(kSilver.Faded(0.6f), 2).At(1, 0.6f) + ribs.Stroke(kSoot.Faded(0.8f), 2) +
         Slab(Box(36, 9, 1.5f).At(-6, -29), kGunmetal) +
         Slab(Box(36, 6, 2).Turned(-31).At(15, 38), kGunmetal);
}

Figure AmmoBox() {
  // Five rounds stand from x -27 to 27. The front of the box is added after them and hides their
  // lower ends.
  const Figure belt = Cartridge().Scaled(0.55f).At(-27, -20).Repeated(5, {13.5f, 0});
  return Slab(Path("M-38-4L-33-30H33L38-4Z"), kOlive.Darker(0.45f)) + belt +
         Slab(Box(84, 48, 3).At(0, 20), kOlive) +
         Slab(Box(90, 9, 2).At(0, -4), kOlive.Lighter(0.1f)) +
         Box(70, 30, 3).At(0, 22).Stroke(kSoot.Faded(0.4f), 1.5f) +
         Sprayed(Text("AMMO", 28, Face::Heading, 2).At(0, 22), 0xf0cf58) +
         Slab(Box(6, 20, 1.5f).At(43, 8), kSteel).Mirrored();
}

Figure Grenade() {
  const Figure body =
      Path("M0-26C20-26 29-8 29 11C29 33 16 48 0 48S-29 33-29 11C-29-8-20-26 0-26Z");
  // The two literals join into one path: curves across the body, then curves down it. Some run to
  // its outline, so they are clipped to the body below.
  const Figure grooves = Path(
      "M-24-11Q0-3 24-11M-29 5Q0 14 29 5M-28 21Q0 31 28 21M-21 36Q0 44 21 36"
      "M-4-26Q-12 11-4 48M-12-23Q-31 11-12 45M5-26Q13 11 5 48M13-23Q31 11 13 45");
  const Figure grenade =
      Ball(body, kOlive.Lighter(0.08f)) +
      (grooves.Stroke(kCream.Faded(0.35f), 2).At(1.3f, 1.6f) + grooves.Stroke(0x161c0a, 2.6f))
          .Inside(body) +
      Cylinder(Box(22, 7, 1).At(0, -26), kGold) + Cylinder(Box(16, 14, 2).At(0, -36), kSteel) +
      Polished(Path("M-10-47H10C26-42 38-18 37 16L32 17C31-14 22-34 8-40H-10Z"), kSteel) +
      Wire(Circle(10).At(-17, -31), kSilver, 2.4f) + Rivet(2.6f).At(-5, -36);
  return grenade.Turned(10).At(-2, 0);
}

Figure Medkit() {
  const Figure cross = Path("M-5-15H5V-5H15V5H5V15H-5V5H-15V-5H-5Z");
  const Figure strap = Slab(Box(9, 66, 1).At(33, 8), kLeather.Lighter(0.15f)) +
                       Polished(Box(12, 11, 2).At(33, -6), kBrass) +
                       Box(5, 4).At(33, -6).Fill(kSoot);
  // The handle comes first, so that the lid covers its feet at y -24.
  return Wire(Path("M-16-24V-31Q-16-38-9-38H9Q16-38 16-31V-24"), kWood, 5) +
         Slab(Box(94, 64, 8).At(0, 8), 0xd9cfb2) + Slab(Box(96, 18, 6).At(0, -16), 0xe9e1c8) +
         strap.Mirrored() + Slab(Circle(21).At(0, 13), 0x3f7d3a) + cross.At(0, 13).Fill(kCream);
}

Figure Cuirass() {
  const Figure chest =
      Path("M-15-42Q0-28 15-42L31-37Q29-14 40-8L35 24Q0 36-35 24L-40-8Q-29-14-31-37Z");
  const Figure rivets = Rivet(2, kBrass).At(31, -2) + Rivet(2, kBrass).At(28, 17);
  // The plates are laid from the bottom up, each overlapping the one below. The faint dark path
  // after the breastplate covers its right half only, which suggests a ridge down the middle.
  return Slab(Path("M-31 32Q0 42 31 32L33 41Q0 56-33 41Z"), kSteel.Darker(0.2f)) +
         Slab(Path("M-34 22Q0 32 34 22L35 33Q0 46-35 33Z"), kSteel) + Polished(chest, 0x8697a3) +
         Path("M0-35Q8-35 15-42L31-37Q29-14 40-8L35 24Q18 30 0 30Z").Fill(kSoot.Faded(0.2f)) +
         (Slab(Box(11, 22, 2).Turned(12).At(22, -36), kWood) + Rivet(2.2f, kBrass).At(21, -30) +
          rivets)
             .Mirrored() +
         FacetedStar(17, kBrass).At(0, -2);
}

Figure Helmet() {
  const Figure dome = Path("M-38 10C-40-22-22-38 0-38S40-22 38 10L48 20Q0 6-48 20Z");
  // The dark underside and the chin strap come before the dome and its rim, which lie over their
  // upper parts.
  return Path("M-47 20Q0 34 47 20Q0 0-47 20Z").Fill(kSoot) +
         Wire(Path("M-32 18Q-26 46 0 45Q26 46 32 18"), kWood, 4.5f) +
         Polished(Box(10, 9, 2).Turned(-25).At(16, 42), kBrass) +
         Ball(dome, kOlive.Lighter(0.05f)) + Wire(Path("M-48 20Q0 6 48 20"), kOlive, 2.5f) +
         Slab(Path("M-38-1Q0-13 38-1V7Q0-5-38 7Z"), kWood) + FacetedStar(11, kBrass).At(0, -21);
}

Figure Rifle() {
  const Figure stock = Path("M-60-1L-34-3L-27-6H34V0L-2 3L-22 4L-27 9L-33 6L-58 15Z");
  return Slab(Box(70, 3.6f).At(25, -7), kSteel) + Slab(Box(2.5f, 6).At(55, -11), kGunmetal) +
         Wire(Path("M-21 4Q-19 11-11 8V3"), kGunmetal, 1.4f) +
         Slab(Path("M-8 2H3L5 13L-5 15Z"), kGunmetal) + Slab(stock, kWood.Lighter(0.08f)) +
         Slab(Box(28, 6, 2).At(-10, -7), kSteel) + Slab(Box(3, 10).At(26, -4), kBrass);
}

// The rifle reaches 60 from the origin, past an icon's limit. Scaled to 57.6 and turned by 42
// degrees, its ends come to about 43 across and 39 up or down. The larger vertical scale thickens
// it, and mirroring adds the second rifle.
Figure CrossedRifles() { return Rifle().Scaled(0.96f, 1.2f).Turned(-42).At(0, -3).Mirrored(); }

}  // namespace art::svg::desk
