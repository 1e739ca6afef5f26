/*
 * Draws the icons for items, signs, boosts and the menu. Figures needed here alone are built by
 * the helpers at the top, and the rest come from the shared motifs. Each table at the end pairs a
 * name with a figure, and often a size, and the same motif may appear in several tables at
 * different scales. Boost and Socket add the frame and the boost_ prefix themselves, so their
 * tables give bare names.
 */
#include "art/kit/drawings.h"
#include "art/kit/motifs.h"

namespace art::svg::desk {
namespace {

// Points toward +x. Signs turns or flips this one figure for the other three directions.
Figure Arrow() { return Slab(Path("M-26-32L-12-45L34 0L-12 45L-26 32L6 0Z"), kCream); }

Figure Plus(Colour colour) {
  // Its arms are equal, 84 units from end to end, so a turn of 45 degrees makes the cross in
  // Signs.
  return Slab(Path("M-10-42H10V-10H42V10H10V42H-10V10H-42V-10H-10Z"), colour);
}

/// The needle's point is at the bottom of the sprite.
Drawing Pin(std::string name, Colour head) {
  // Line and blob start from the needle's point at (0, 34), so the pin looks stuck in at that
  // spot. The point lies 6 units above the lower edge of the sprite.
  const Figure shadow =
      (Line({0, 34}, {17, 22}).Stroke(kSoot, 2.5f) + Ellipse(11, 7).At(20, 19).Fill(kSoot));
  // Painted upward from the needle, so each part of the head hides the joint with the one below
  // it.
  const Figure pin =
      Cylinder(Path("M-2.2 0H2.2L0 34Z"), kSilver) + Ball(Ellipse(15, 7).At(0, 3), head) +
      Cylinder(Path("M-7-18H7L9 1Q0 6-9 1Z"), head) + Ball(Ellipse(18, 12).At(0, -23), head) +
      Ellipse(6, 3).Turned(-15).At(-6, -28).Fill(kWhite.Faded(0.75f));
  // Blur goes on the shadow and the outline on the pin before they are added together, or the
  // shadow would get a hard edge too.
  return {std::move(name),
          {72, 80},
          shadow.With(Blur(1.8f)).Opacity(0.45f) + pin.With(Outline(kSoot, 1.1f))};
}

Figure GlovedHand() {
  // The two literals join into one path. The second starts with a command letter, so no space is
  // needed between them.
  const Figure glove = Path(
      "M-15-44C-15-54-1-54-1-44V-16C3-22 12-20 12-12C17-17 25-14 25-7C30-11 37-8 37-1V18"
      "C37 28 32 33 29 38H-12C-18 28-30 18-37 4C-41-5-31-11-25-3L-15 8Z");
  // The raised finger ends near (-8, -51), so the spot this hand points at is up and to the left
  // of the sprite's centre.
  return Slab(glove, 0xfbf3dc).With(Raised(4, 0.5f)) +
         Path("M-1-16V0M12-12V1M25-7V3M1 13L2 28M11 13V28M21 13L20 28")
             .Stroke(kKhaki.Darker(0.3f), 1.6f) +
         Slab(Box(52, 17, 3).At(8, 44), kOlive) + Box(50, 2.5f).At(8, 40).Fill(kGold) +
         Rivet(3.4f, kBrass).At(24, 46);
}

Figure Speaker() {
  return Slab(Box(20, 32, 3).At(-33, 0), kGunmetal) +
         Polished(Path("M-24-15L6-38V38L-24 15Z"), kBrass) +
         Wire(Path("M18-14Q27 0 18 14M30-28Q48 0 30 28"), kCream, 5);
}

Figure Quavers() {
  return Polished(Path("M-18-32L38-46V24H30V-24L-10-14V34H-18Z"), kGold) +
         Ball(Ellipse(16, 12).Turned(-20).At(-25, 35), kGold) +
         Ball(Ellipse(16, 12).Turned(-20).At(23, 25), kGold);
}

Figure FilmFrame() {
  // Seven holes 12 apart run from -36 to 36, and the whole row is repeated 58 lower, which puts
  // one row above the picture and one below.
  const Figure sprockets = Box(7, 7, 1.5f).At(-36, -29).Repeated(7, {12, 0}).Repeated(2, {0, 58});
  return Slab(Box(92, 74, 6), kGunmetal.Darker(0.3f)) + sprockets.Fill(kCream) +
         Ball(Box(78, 44, 3), 0x4d7d9c) + Slab(Path("M-10-15L17 0L-10 15Z"), kCream);
}

Figure Doorway() {
  // The opening spans x from -35 to 7, and the slanted leaf covers it as far as -10, so a dark gap
  // remains and the door looks ajar.
  return Slab(Box(56, 88, 3).At(-14, 0), kWood) + Box(42, 78).At(-14, 4).Fill(kSoot) +
         Slab(Path("M-35-35L-10-26V50L-35 43Z"), kWood.Lighter(0.15f)) +
         Rivet(3, kBrass).At(-15, 12) + Slab(Path("M0-7H22V-20L48 2L22 24V11H0Z"), kScarlet);
}

Figure Purse() {
  return Coin(kSilver).Scaled(0.66f).At(-17, -14) +
         Coin(kBrightGold).Scaled(0.72f).At(14, 12).With(Shadow(1, 2));
}

/// An enamel shoulder badge behind a boost's emblem.
Drawing Boost(std::string name, Colour enamel, const Figure& emblem) {
  const Figure field = Box(84, 84, 14);
  // At 70 units the beams reach past the corners of the field, about 59 from its centre, and the
  // clip trims them to its rounded edge.
  const Figure beams = Path("M0 0L-8-70H8Z").Around(12).Fill(kCream.Faded(0.12f)).Inside(field);
  const Paint glaze =
      Radial({{0, enamel.Lighter(0.35f)}, {0.55f, enamel}, {1, enamel.Darker(0.55f)}},
             {0.5f, 0.45f}, 0.7f);
  // The field is 84 wide on a plate of 96, which leaves a brass rim of 6. The emblem is outlined
  // before it gets its shadow, so the shadow follows the outline.
  return Icon("boost_" + name,
              Polished(Box(96, 96, 19), kBrass) + (field.Fill(glaze) + beams).With(Sunk(2.5f)) +
                  emblem.With(Outline(kSoot, 1.4f)).With(Shadow(2, 1.5f)),
              104);
}

Figure Twice(const Figure& motif) {
  const Figure mark = Text("×2", 42).At(17, 22);
  // The motif shrinks and moves up and left to make room for the mark. The dark stroke goes under
  // the fill, so about 3.5 units of it show around the strokes of the text without thinning them.
  return motif.Scaled(0.62f).At(-7, -8) + mark.Stroke(kSoot, 7) + mark.Fill(kCream);
}

Figure PiercedPlate() {
  // Plate and cartridge are turned 45 degrees in opposite directions, so they cross at a right
  // angle, with the burst between them where the round goes through.
  return Polished(Box(16, 74, 3), kSteel).Turned(-45).At(-3, 3) + Burst().Scaled(0.42f).At(3, -3) +
         Cartridge(kGunmetal).Scaled(0.9f).Turned(45).At(2, -2);
}

Figure Volley() {
  const Figure round = Path("M-44 0H-22").Stroke(kCream.Faded(0.8f), 3) +
                       Cartridge().Scaled(0.56f).Turned(90).At(6, 0);
  // The middle round is 6 units ahead of the other two, so the three form an arrowhead.
  return round.At(2, -21) + round.At(8, 0) + round.At(2, 21);
}

Drawing Socket(std::string name, const Figure& mark) {
  // Close in size to the plate of a Boost and given the same 104, so a socket and a boost can take
  // the same place.
  const Figure socket = Box(92, 92, 17);
  return Icon("boost_" + name,
              socket.Fill(0x3a3226).With(Sunk(5)) + Wire(socket, kKhaki.Darker(0.2f), 2.5f) +
                  Box(72, 72, 10).Stroke(kKhaki.Faded(0.55f), 2).Dashed(7, 5.3f) + mark,
              104);
}

}  // namespace

Drawings Items() {
  return {Icon("grenade", Grenade(), 112),
          Icon("medkit", Medkit(), 112),
          Icon("armor", Cuirass(), 112),
          Icon("ammo", Cartridges()),
          Icon("magazine", Magazine()),
          Icon("ammo_box", AmmoBox(), 112),
          Icon("crate", Crate()),
          Icon("skull", Skull()),
          Icon("skull_boss", HornedSkull()),
          Icon("clock", Stopwatch()),
          Icon("coin_gold", Coin(kBrightGold), 72),
          Icon("coin_silver", Coin(kSilver), 72)};
}

Drawings Signs() {
  // Filled faintly and outlined by hand. This star is listed as a plain drawing instead of going
  // through Icon, so it carries its own scale: an outer radius of 47 becomes about 33 in a sprite
  // of 80.
  const Figure emptyStar = Star(47, 20).At(0, 4);
  const Figure warning =
      Slab(Path("M-5-42Q0-49 5-42L47 33Q50 41 42 41H-42Q-50 41-47 33Z"), 0xf2bb24) +
      Path("M-6-18H6L3.5 14H-3.5Z").Fill(kSoot) + Circle(5.5f).At(0, 26).Fill(kSoot);
  return {
      Icon("star", FacetedStar(50, kBrightGold).At(0, 4), 80),
      Icon("star_pale", FacetedStar(50, 0xf0f0f0).At(0, 4), 120),
      {"star_empty",
       {80, 80},
       (emptyStar.Fill(kInk.Faded(0.16f)) + emptyStar.Stroke(kKhaki.Darker(0.3f), 3.5f))
           .Scaled(0.71f)},
      Icon("star_level",
           Ball(Circle(38), kRed) + Laurel(kGold).Scaled(0.98f) + FacetedStar(33, kGold), 80),
      Icon("padlock", Padlock(false), 72),
      Icon("padlock_open", Padlock(true).Scaled(0.88f).At(0, 5), 72),
      Icon("check", Slab(Path("M-45 4L-30-10L-13 10L32-40L46-27L-13 40Z"), 0x7fae34), 64),
      Icon("cross", Plus(kCream).Turned(45), 64),
      Icon("plus", Plus(0x9cc847), 64),
      Icon("arrow_right", Arrow(), 56),
      Icon("arrow_down", Arrow().Turned(90), 56),
      Icon("arrow_left", Arrow().Scaled(-1, 1), 56),
      Icon("arrow_up", Arrow().Turned(-90), 56),
      Icon("infinity", Infinity(), 64),
      Icon("heart", Heart(), 64),
      Icon("experience", Chevrons(3), 64),
      Icon("target", Target() + Skull().Scaled(0.52f), 72),
      Icon("flame", Flame(), 64),
      Icon("snowflake", Snowflake(), 64),
      Icon("burst", Burst(), 64),
      Icon("warning", warning, 64),
      Icon("badge", Polished(Circle(47), kBrass) + Ball(Circle(39), kScarlet), 44),
      Icon("pointer", GlovedHand().Scaled(0.94f), 120),
      Pin("pin_yellow", 0xf0c828),
      Pin("pin_orange", 0xf29420),
      Pin("pin_dark_orange", 0xd2561a),
      Pin("pin_red", 0xb81818),
  };
}

Drawings Boosts() {
  // Infinity and the power-up arrow get outlines of their own, because the one that Boost adds
  // runs around the whole emblem and would not part them from the motif behind.
  return {
      Socket("empty", Plus(kKhaki).Scaled(0.36f).Opacity(0.6f)),
      Socket("locked", Padlock(false).Scaled(0.55f)),
      Boost("infinite_bullets", 0x2f5f86,
            Cartridges().Scaled(0.66f).At(0, -6) +
                Infinity().Scaled(0.66f).At(0, 19).With(Outline(kSoot, 1.5f))),
      Boost("no_reload", 0x27736e,
            Magazine().Scaled(0.72f).At(-9, -2) + Lightning().Scaled(0.62f).At(17, 2)),
      Boost("armor_piercing", 0x5a4a7c, PiercedPlate()),
      Boost("power_up", 0x8f1d12,
            Burst().Scaled(0.8f) +
                Slab(Path("M0-26L20-3H8V22H-8V-3H-20Z"), kCream).With(Outline(kSoot, 1.6f))),
      Boost("fire_rate_up", 0xb85c14, Volley()),
      Boost("double_cash", 0x4a7028, Twice(Coin(kSilver))),
      Boost("double_experience", 0x26406e, Twice(Chevrons(3))),
      Boost("double_fatal", 0x6a1838, Twice(Skull())),
  };
}

// Names here are looked up as written, so a new entry needs the menu_ prefix spelled out, unlike a
// boost.
Drawings MenuIcons() {
  return {Icon("menu_play", Locomotive()),
          Icon("menu_map", FoldedMap()),
          Icon("menu_weapons", CrossedRifles()),
          Icon("menu_shop", Crate()),
          Icon("menu_bank", Purse()),
          Icon("menu_tasks", Clipboard()),
          Icon("menu_achievements", Trophy()),
          Icon("menu_profile", DogTags()),
          Icon("menu_slots", Dice()),
          Icon("menu_mercenary", Helmet()),
          Icon("menu_gallery", Photographs()),
          Icon("menu_options", Gear()),
          Icon("menu_share", Envelope()),
          Icon("menu_video", FilmFrame()),
          Icon("menu_music", Quavers(), 64),
          Icon("menu_sound", Speaker(), 64),
          Icon("menu_exit", Doorway(), 64)};
}

}  // namespace art::svg::desk
