/*
 * Assembles the title emblem and the window icon from vector figures. The helpers draw around
 * their own origins, and Logo shifts the pieces into place, with the lettering added last so that
 * it lies over the emblem and the rails. The crest is shared with WindowIcon, so a change to it
 * shows in both.
 */
#include <array>

#include "art/kit/drawings.h"
#include "art/kit/motifs.h"

namespace art::svg::desk {
namespace {

Figure Wing() {
  Figure wing;
  // Counting down lays the longest feather, which reaches x 215, over those that reach 179, 143
  // and 107. It also sits highest, at y -26 against 16 for the shortest.
  for (int feather = 3; feather >= 0; --feather) {
    const float length = 215 - 36.f * feather;
    const std::array<glm::vec2, 4> corners = {{{30, 0}, {length, -7}, {length - 17, 10}, {30, 15}}};
    wing += Polygon(corners).At(0, 14.f * feather - 26);
  }
  return wing.Fill(Downward({{0, kBrass.Lighter(0.6f)}, {0.5f, kBrass}, {1, kBrass.Darker(0.4f)}}))
      .Stroke(kBrass.Darker(0.75f), 1.1f);
}

Figure Crest() {
  return Polished(Circle(66), kBrass) + Ball(Circle(58), kRed).With(Sunk(3)) +
         Path("M0 0L-6-58H6Z").Around(16).Fill(kAmber.Faded(0.3f)) +
         Locomotive().Scaled(1.08f).With(Outline(kSoot, 1.5f)).At(0, -3);
}

Figure Lettering() {
  const Figure word = Text("CORBASK", 190, Face::Heading, 10);
  const Paint steel =
      Downward({{0.15f, 0xfffbea}, {0.48f, kPaper}, {0.52f, 0xb9a06a}, {0.85f, 0xe9d9a8}});
  const Figure gore =
      Path("M-300 70V44Q-262 26-236 48T-170 40T-96 52T-20 38T60 50T140 34T220 50T300 36V70Z")
          .Fill(0x9a140c)
          .With(Ragged({11, 11}, 13));
  const Figure rust = word.Fill(0x6b3a1a).With(Worn(13, 0.94f)).Opacity(0.6f);
  const Figure face = (word.Fill(steel) + rust + gore.Inside(word)).With(Raised(3));
  // Eight dark copies, the last one seven steps away at (2.8, 8.4), give the letters depth beneath
  // their face.
  return (word.Fill(0x3a1a10).Repeated(8, {0.4f, 1.2f}) + face.With(Outline(kSoot, 1.2f)))
      .With(Outline(kSoot, 4));
}

Figure Rails() {
  return Slab(Box(14, 58, 2).At(-286, 0).Repeated(23, {26, 0}), kWood.Darker(0.2f)) +
         Wire(Path("M-306-19H306M-306 19H306"), kSteel, 5) + Enamelled(Box(380, 46, 5), kRed) +
         Rivet(3.2f, kBrass).At(176, 0).Mirrored() +
         Text("HOLD THE LAST WAGON", 32, Face::Heading, 4.5f).Fill(kCream);
}

}  // namespace

Drawings Logo() {
  const Figure emblem = (Wing().Mirrored() + Crest()).With(Outline(kSoot, 2.5f));
  const Figure logo =
      emblem.At(0, -100) + Rails().With(Outline(kSoot, 2)).At(0, 132) + Lettering().At(-2, 26);
  return {{"logo", {660, 364}, logo.With(Shadow(5, 5, 0.75f))}};
}

// Scaling takes the crest's radius of 66 down to about 50, the reach that Icon expects.
Drawings WindowIcon() { return {Icon("window_icon", Crest().Scaled(0.76f), 64)}; }

}  // namespace art::svg::desk
