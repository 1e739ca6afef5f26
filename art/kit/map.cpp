/*
 * Draws the campaign map by laying vector ink over a painted terrain image. The helpers return
 * layers in the sheet's own coordinates, with y down, and CampaignMap adds them from the bottom up
 * before shifting the sum onto the image. Rivers, plants and waves consult the terrain's height,
 * while roads, railway and settlements follow the game's lists of towns and villages. Since layers
 * cover one another, the order of the terms in CampaignMap is part of the picture.
 */
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "art/kit/drawings.h"
#include "art/kit/motifs.h"
#include "art/kit/terrain.h"
#include "engine/core/random.h"
#include "scenes/kit/measures.h"

// What is inked and pencilled on the campaign map.
namespace art::svg::desk {
namespace {

using game::kit::kRegions;
using game::kit::kTowns;
using game::kit::kVillages;
using game::kit::Town;
using glm::vec2;

constexpr Colour kWater = 0x3d6a7c;
constexpr Colour kPencil = 0xa82414;
constexpr Colour kHalo = {0xdccf9f, 0.8f};
constexpr Colour kCoffee = {0x5a3210, 0.2f};
/// The sheet's north and south edges, with y down.
constexpr float kNorthEdge = game::kit::kMapDrop - game::kit::kMapHeight / 2;
constexpr float kSouthEdge = game::kit::kMapDrop + game::kit::kMapHeight / 2;

// Negates y because town coordinates have y up and the sheet has y down.
vec2 PlaceOf(const Town& town) { return {town.x, -town.y}; }

// Tests an ellipse of 74 by 40 centred 14 below the settlement, which leaves room for the name
// under it. A point 50 below gives 36 / 40 = 0.9 and is near; one 30 above gives 44 / 40 = 1.1 and
// is not.
bool IsNearSettlement(vec2 place) {
  auto near = [&](const Town& town) {
    return glm::length((place - PlaceOf(town) - vec2(0, 14)) / vec2(74, 40)) < 1;
  };
  return std::ranges::any_of(kTowns, near) || std::ranges::any_of(kVillages, near);
}

/// `course` in short steps that stray by up to `reach`.
Course Meandering(const Course& course, float reach) {
  Course points;
  for (size_t i = 1; i < course.size(); ++i) {
    // The count is cut to a whole number, so a stretch of 90 gets 4 steps at 0, 0.25, 0.5 and
    // 0.75. A stretch shorter than 20 gets none, and its starting point is left out.
    const int steps = glm::distance(course[i - 1], course[i]) / 20;
    for (int step = 0; step < steps; ++step) {
      const vec2 point = glm::mix(course[i - 1], course[i], static_cast<float>(step) / steps);
      // The second sample is taken 300 away so that the two offsets differ; with one sample for
      // both, points would stray along a single diagonal.
      points.push_back(point + reach * vec2(Patches(point, 70), Patches(point + 300.f, 70)));
    }
  }
  // The loop stops short of each stretch's end, so the final point is added here, exactly where it
  // was given. `course` must therefore not be empty.
  points.push_back(course.back());
  return points;
}

Figure Lettered(const Figure& text, Colour ink) { return text.Stroke(kHalo, 4) + text.Fill(ink); }

Figure Grid() {
  // Vertical lines run from x -864 to 1184 and horizontal ones from y -384 to 512, both 128 apart.
  // The labels below number the 16 columns from 31 to 46.
  Figure grid = (Line({-864, kNorthEdge}, {-864, kSouthEdge}).Repeated(17, {128, 0}) +
                 Line({-864, -384}, {1184, -384}).Repeated(8, {0, 128}))
                    .Stroke(kInk.Faded(0.2f), 0.8f);
  for (int i = 0; i < 16; ++i) {
    grid += Text(fmt::format("{}", 31 + i), 13, Face::Typed)
                .At(-852 + 128.f * i, 366)
                .Fill(kInk.Faded(0.6f));
  }
  return grid;
}

Figure Waters() {
  Figure banks;
  Figure streams;
  for (const Course& river : Rivers()) {
    Course course = Meandering(river, 11);
    const auto mouth = std::ranges::find_if(course, [](vec2 point) { return HeightAt(point) < 0; });
    // The first point below zero height is kept, so the river reaches into the water. A course
    // that never gets there stays whole, and the check also keeps `mouth + 1` from stepping past
    // the end.
    if (mouth != course.end()) course.erase(mouth + 1, course.end());
    // A river widens as ever shorter stretches of its lower course are drawn over it.
    for (size_t part = 0; part < 4; ++part) {
      // With 40 points the stretches start at 0, 10, 20 and 30. Their banks grow from 3.6 to 7.8
      // wide and stay 2 wider than the stream, which shows 1 on either side.
      const Figure stretch = Curve(std::span(course).subspan(course.size() * part / 4));
      banks += stretch.Stroke(kWater.Darker(0.3f), 3.6f + 1.4f * part);
      streams += stretch.Stroke(0x8fb0ab, 1.6f + 1.4f * part);
    }
  }
  // Banks go under the whole set of streams, so no bank line cuts across the water where stretches
  // or rivers overlap.
  return banks + streams;
}

Figure Vegetation() {
  const Figure pine = Path("M0-12L4-4H2L6 3H-6L-2-4H-4Z").Fill(0x5d7040).Stroke(0x2c381c, 0.8f) +
                      Path("M0-12L4-4H2L6 3H1V6H0Z").Fill(0x33421f);
  const Figure oak = Path("M0 0V6H4").Stroke(0x3a3a1c, 1.2f) +
                     Circle(5).At(0, -3).Fill(0x7d8a48).Stroke(0x39421e, 0.9f);
  const Figure reeds =
      Path("M-9 0H9M-5 3H5M0 0V-7M-3 0L-5-5M3 0L5-5").Stroke(kWater.Darker(0.2f), 0.9f);
  // The pinewood and the marsh are tied to places in the town list, so reordering that list moves
  // them.
  const vec2 pinewood = PlaceOf(kTowns[5]);
  const vec2 marsh = PlaceOf(kTowns[10]);

  engine::Random random(4);
  Figure plants;
  for (float y = kNorthEdge; y < kSouthEdge; y += 11) {
    for (float x = -864; x < 1184; x += 13) {
      // Braces evaluate from left to right, so x is drawn before y. Any added, removed or
      // reordered draw changes the planting that follows.
      const vec2 place = {x + random.Range(-6.f, 6.f), y + random.Range(-4.f, 4.f)};
      const float height = HeightAt(place);
      if (height < 0.13f || height > 0.58f || IsNearSettlement(place)) continue;
      // Broad patches decide where woods lie and finer ones roughen them. The last term adds 1.3
      // at the pinewood and fades to about 0.48 at a distance of 95.
      const float wooded = Patches(place + 777.f, 210) + 0.3f * Patches(place, 50) +
                           1.3f * std::exp(-std::pow(glm::distance(place, pinewood) / 95, 2.f));
      if (glm::distance(place, marsh) < 125) {
        if (random.Value() < 0.22f) plants += reeds.At(place);
      } else if (wooded > random.Range(0.45f, 0.85f)) {
        plants += (height > 0.24f ? pine : oak).At(place);
      }
    }
  }
  return plants.Opacity(0.82f);
}

Figure Fields(vec2 centre) {
  static constexpr std::array kCrops = {kGold, kOlive, kWood};
  engine::Random random(9);
  Figure fields;
  for (int i = 0; i < 15; ++i) {
    const Figure plot =
        Box(30, 22).Fill(random.Pick(kCrops).Faded(0.25f)).Stroke(kInk.Faded(0.4f), 0.7f) +
        Line({-13, -7}, {13, -7}).Repeated(5, {0, 3.5f}).Stroke(kInk.Faded(0.25f), 0.6f);
    // Plots fill five columns and three rows around the centre: plot 7 is in column 2, row 1, and
    // lands at (0, 0). About one in seven is left out.
    if (random.Value() < 0.85f) fields += plot.At(i % 5 * 32 - 64, i / 5 * 24 - 24);
  }
  return fields.Turned(-14).At(centre);
}

Figure Roads() {
  Figure roads;
  for (const Town& village : kVillages) {
    auto distance = [&](const Town& other) {
      return glm::distance(PlaceOf(other), PlaceOf(village));
    };
    std::vector<Town> others(kTowns.begin(), kTowns.end());
    others.insert(others.end(), kVillages.begin(), kVillages.end());
    // The village itself sorts first, at distance zero, so entries 1 and 2 are its nearest
    // neighbours. This relies on no other settlement sharing its place.
    std::ranges::sort(others, {}, distance);
    for (int i : {1, 2}) roads += Curve(Meandering({PlaceOf(village), PlaceOf(others[i])}, 6));
  }
  // The brown edges of the whole network lie under the pale surface, which keeps junctions open.
  return roads.Stroke(0x6b4526, 3.2f).Opacity(0.6f) + roads.Stroke(0xe2c88e, 1.5f);
}

Figure Railway() {
  Course line = {{-880, 350}, {-700, 330}, {-540, 275}};
  // The track visits the towns in list order, so that order is the route. The three points above
  // give `line.back()` something to read for the first town.
  for (const Town& town : kTowns) {
    // Between stations the line bends with the country.
    const vec2 midway = (line.back() + PlaceOf(town)) / 2.f;
    line.push_back(midway + vec2(0, 26 * Patches(midway, 150) - 8));
    line.push_back(PlaceOf(town));
  }
  line.insert(line.end(), {{560, -205}, {760, -215}, {950, -160}, {1200, -190}});
  const Figure track = Curve(line);
  // Order makes the track: a pale halo, sleepers 13 wide at every 11 units, a dark band over them,
  // then light dashes along its middle.
  return track.Stroke(kHalo.Faded(0.45f), 15) + track.Stroke(kSoot, 13).Dashed(1.6f, 9.4f) +
         track.Stroke(kSoot, 7) + track.Stroke(kCream, 3.2f).Dashed(11, 11);
}

Figure Houses(int count, float spread, engine::Random& random) {
  Figure houses;
  for (int i = 0; i < count; ++i) {
    // Rounding snaps houses to a grid of 10 by 7.5, so they stand in rows. With a spread of 30, x
    // falls between -30 and 30 in steps of 10.
    houses += Box(random.Range(4.f, 9.f), random.Range(4.f, 6.f))
                  .At(std::round(random.Range(-spread, spread) / 9) * 10,
                      std::round(random.Range(-spread, spread) / 12) * 7.5f);
  }
  return houses.Turned(random.Range(-25.f, 25.f)).Fill(0x6a3220).Stroke(kHalo, 0.6f);
}

Figure NameBoard(std::string_view name) {
  return Box(game::kit::NameBoardWidth(name), game::kit::kNameBoardHeight, 3)
             .Fill(kPaper)
             .Stroke(kInk, 1.3f) +
         Text(name, 21, Face::Heading, 1).Fill(kSoot);
}

Figure Settlements() {
  // One generator serves the villages and then the towns, so settlements differ from one another,
  // and adding a village alters the houses of those after it.
  engine::Random random(2);
  Figure all;
  for (const Town& village : kVillages) {
    all += (Houses(7, 13, random) + Lettered(Text(village.name, 15, Face::Italic).At(0, 22), kInk))
               .At(PlaceOf(village));
  }
  for (const Town& town : kTowns) {
    const Figure station = Circle(10).Fill(kCream).Stroke(kSoot, 3) + Circle(4).Fill(kRed);
    all +=
        (Houses(26, 30, random) + station + NameBoard(town.name).At(0, game::kit::kNameBoardDrop))
            .At(PlaceOf(town));
  }
  return all;
}

Figure Names() {
  auto region = [](std::string_view name, Colour ink) {
    return Text(name, 21, Face::Italic, 8).Fill(ink.Faded(0.75f));
  };
  const Colour sea = kNavy.Darker(0.3f);
  return region(kRegions[0], sea).Turned(-24).At(-680, -200) +
         region(kRegions[1], sea).Turned(-30).At(1040, 290) +
         region(kRegions[2], kLeather).Turned(-3).At(-440, 345) +
         region(kRegions[3], kLeather).Turned(72).At(655, 90);
}

/// The commander's own marks: where the dead have come to, and where they are pressing.
Figure Front() {
  const Course line = Meandering(
      {{420, -420}, {470, -270}, {500, -100}, {450, 60}, {470, 220}, {420, 400}, {445, 580}}, 10);
  const Figure front = Curve(line);
  const Figure thrust = Path("M130-26Q70-4 6-11L10-27L-36 0L12 24L7 9Q70 22 136 14Q112-2 130-26Z");
  // The arrow's tip is at its left end, so the pencil is strongest there and fades towards the
  // tail.
  const Figure arrow = thrust.Fill(Across({{0, kPencil.Faded(0.8f)}, {1, kPencil.Faded(0.08f)}}));
  const Figure loss = Path("M-13-12L14 13M13-14L-12 13").Stroke(kPencil.Faded(0.85f), 4);
  Figure marks =
      front.Stroke(kPencil.Faded(0.75f), 4) +
      front.At(8, 0).Stroke(kPencil.Faded(0.55f), 14).Dashed(2, 9) +
      arrow.Turned(-10).At(520, -60) + arrow.Turned(14).At(505, 205) +
      arrow.Turned(-24).At(500, -290) +
      Text("NO WORD SINCE TUESDAY", 18, Face::Italic).Turned(-7).At(735, -122).Fill(kPencil);
  for (const Town& village : kVillages) {
    // Villages beyond x 500, roughly where the front line runs, are crossed out.
    if (village.x > 500) marks += loss.At(PlaceOf(village));
  }
  return marks;
}

Figure CompassRose() {
  // The dashed ring, 8 wide at radius 54, exactly fills the band between the two circles. Its
  // circumference of about 339 holds 16 pairs of dash and gap, so the pattern closes without a
  // seam.
  return (Circle(58) + Circle(50)).Stroke(kInk, 1.2f) +
         Circle(54).Stroke(kInk, 8).Dashed(10.6f, 10.6f).Opacity(0.7f) +
         FacetedStar(52, kKhaki, 4, 0.26f).Turned(45) + FacetedStar(78, kRed, 4, 0.2f) +
         Rivet(5, kBrass) + Lettered(Text("N", 28).At(0, -93), kInk);
}

Figure Shipping() {
  const Figure steamer =
      Path("M-30-4H32L24 7H-25ZM-14-4V-11H12V-4ZM-5-11L-6-22H0L1-11Z").Fill(kInk) +
      Path("M21-4V-24M-22-4V-19M-38 11q5-4 10 0t10 0 10 0 10 0 10 0 10 0 10 0").Stroke(kInk, 1.2f);
  const Figure lane =
      Path("M-400-160Q-470-200-500-270T-640-380").Stroke(kCream.Faded(0.6f), 1.8f).Dashed(8, 7);
  const Figure wave = Path("M0 0q4-4 8 0t8 0 8 0").Stroke(kCream.Faded(0.3f), 1.1f);
  engine::Random random(6);
  Figure sea = lane + steamer.At(-520, -300).Opacity(0.85f);
  // These are attempts, not waves: places on land or in shallow water are dropped, so the number
  // drawn depends on how much deep sea there is.
  for (int i = 0; i < 700; ++i) {
    const vec2 place = {random.Range(-864.f, 1184.f), random.Range(kNorthEdge, kSouthEdge)};
    if (HeightAt(place) < -0.2f) sea += wave.At(place);
  }
  return sea;
}

Figure Cartouche() {
  const Figure scale =
      Box(180, 6).Stroke(kInk, 1) + Line({-90, 0}, {90, 0}).Stroke(kInk, 6).Dashed(30, 30);
  return Box(250, 118).Fill(kPaper.Faded(0.92f)).Stroke(kInk, 2.5f) +
         Box(240, 108).Stroke(kInk, 0.8f) +
         Text("THE CORBASK LINE", 32, Face::Heading, 2).At(0, -28).Fill(kInk) +
         Text("Railway Command, sheet 7", 14, Face::Italic).At(0, 2).Fill(kInk) + scale.At(0, 23) +
         Text("sixty kilometres", 13, Face::Italic).At(0, 39).Fill(kInk);
}

}  // namespace

engine::Image CampaignMap() {
  const Figure cupRing =
      Circle(56).Stroke(kCoffee, 5) + Path("M-50-20A54 54 0 0 1 30-45").Stroke(kCoffee, 9);
  const Figure inked = Grid() + Fields(PlaceOf(kTowns[8]) + vec2(10, -55)) + Fields({180, 175}) +
                       Vegetation() + Waters() + Shipping() + Roads() + Names() + Front() +
                       Railway() + Settlements() + CompassRose().At(-735, 165) +
                       Cartouche().At(712, 305) + cupRing.At(960, -270);
  engine::Image map = PaintTerrain(kBackdropPixelsPerUnit);
  // The shift moves the middle of the sheet to the origin: the north edge, at the drop minus half
  // the height, ends up at minus half the height.
  DrawOver(map, inked.At(-game::kit::kMapOffset, -game::kit::kMapDrop),
           {game::kit::kMapWidth, game::kit::kMapHeight});
  return map;
}

}  // namespace art::svg::desk
