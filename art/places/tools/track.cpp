/*
 * Builds railway track as short panels along z, each with a fine and a coarse copy made of rails,
 * sleepers and, if wanted, ballast. How much detail a panel gets depends on its z, measured from
 * the player at 0. The panels are made straight, and a line with a course slides their points
 * sideways just before they are added to the land.
 */
#include "art/places/tools/track.h"

#include <array>

#include "art/places/tools/rocks.h"
#include "art/workshop/shapes/solids.h"

namespace art::places {
namespace {

using namespace shapes;
using glm::vec2;
using glm::vec3;

constexpr float kHalfGauge = 0.75f;
constexpr float kRailTop = 0.17f;
constexpr float kSleeperTop = 0.075f;
constexpr float kBallastTop = 0.03f;
// Eight to 5.6 m sets the sleepers 0.7 m apart.
constexpr int kSleepersToAPanel = 8;
constexpr float kPanelLength = 5.6f;
/// Track this near the player is seen in every detail.
constexpr float kCloseUp = 26;

Shape WithoutUnderside(const Shape& shape) {
  return shape.Where([](const Vertex& vertex) { return vertex.normal.y > -0.9f; });
}

Shape TopOf(const Shape& shape) {
  return shape.Where([](const Vertex& vertex) { return vertex.normal.y > 0.9f; });
}

Shape Rails(float from, float to) {
  // Only places and normals are taken out of the sketch; its white paint is dropped, and `In`
  // gives the finish afterwards.
  const auto strip = [&](vec2 a, vec2 b, vec3 normal) {
    Sketch sketch;
    const auto corner = [&](vec2 at, float z) { return Sketch::Corner{{at, z}, normal, vec3(1)}; };
    sketch.Face(corner(a, from), corner(b, from), corner(b, to), corner(a, to));
    std::vector<Vertex> vertices;
    // `done` is held by the loop itself, so the vertices outlive the temporary sketch result.
    for (const Shape done = sketch.Done(); const Vertex& vertex : done.Vertices()) {
      vertices.push_back({.at = vertex.at, .normal = vertex.normal});
    }
    return Shape(std::move(vertices));
  };
  const Shape head = strip({-0.036f, kRailTop}, {0.036f, kRailTop}, kY).In(Metal(0xa9a6a2, 0.85f));
  // It reaches 0.03 m below the sleepers' tops, so no gap shows under the rail.
  const Shape web = strip({0.036f, kRailTop}, {0.05f, kSleeperTop - 0.03f}, kX).In(Matte(0x553624));
  // The web is paired about the rail's own middle, and only after the shift is the whole rail
  // paired about the track's.
  return (head + web.Paired()).At(kHalfGauge, 0, 0).Paired();
}

Prop Sleeper(float z, uint32_t colour) {
  // The seed comes from the place, so a sleeper looks the same each time it is built. Neighbours
  // are about 7 seeds apart, clear of the offsets up to 4 used below.
  const int seed = int(z * 10);
  const auto laid = [&](const Shape& shape) {
    return shape.Turned(0, 1.6f * Jitter(seed), 0).At(0.06f * Jitter(seed + 1), 0, z);
  };
  const Shape timber =
      Block({-1.22f, -0.04f, -0.13f}, {1.22f, kSleeperTop, 0.13f})
          .In(Matte(colour, 1))
          .Stained(0x857a6a,
                   [&](const Vertex& vertex) {
                     // Cut to whole numbers, the ends at -1.22 and 1.22 give -1 and 1, so each end
                     // gets a stain of its own. Upright sides have a normal.y of 0 and get none.
                     return vertex.normal.y * (0.25f + 0.25f * Jitter(seed + 2 + int(vertex.at.x)));
                   })
          .Shaded(1 + 0.15f * Jitter(seed + 4));
  Prop sleeper{laid(WithoutUnderside(timber)), laid(TopOf(timber))};
  if (z > -kCloseUp && z < 0) {
    // Keeps the top and the side toward +z, which is what the player sees from z = 0.
    const Shape chair = Box({0.26f, 0.04f, 0.16f}).Where([](const Vertex& vertex) {
      return vertex.normal.y + vertex.normal.z > 0.5f;
    });
    sleeper.fine += chair.In(Matte(0x3a2a20)).At(kHalfGauge, kSleeperTop + 0.015f, z).Paired();
  }
  return sleeper;
}

/// Stained with rust under the rails and with oil between them.
Shape Ballast(float from, float to, int rows, uint32_t colour) {
  struct Band {
    float x, y, tone;
  };
  constexpr std::array<Band, 7> kBands{{{-2.3f, -0.06f, 0.85f},
                                        {-1.55f, kBallastTop, 1.08f},
                                        {-kHalfGauge, kBallastTop, 0.84f},
                                        {0, kBallastTop, 0.74f},
                                        {kHalfGauge, kBallastTop, 0.84f},
                                        {1.55f, kBallastTop, 1.08f},
                                        {2.3f, -0.06f, 0.85f}}};
  const auto corner = [&](size_t band, int row) {
    const auto [x, y, tone] = kBands[band];
    const vec2 at(x, glm::mix(from, to, float(row) / float(rows)));
    // The first and last rows stay straight, so panels meet without a gap even when their numbers
    // of rows differ. With one row nothing is ragged.
    const float ragged = row % rows == 0 ? 1 : 1 + 0.14f * Swell(at, 1.3f);
    return Sketch::Corner{{x * ragged, y, at.y}, kY, Rgb(colour) * (tone + 0.09f * Speckle(at))};
  };
  Sketch bed(1);
  for (int row = 0; row < rows; ++row) {
    for (size_t i = 1; i < kBands.size(); ++i) {
      bed.Face(corner(i - 1, row), corner(i, row), corner(i, row + 1), corner(i - 1, row + 1));
    }
  }
  return bed.Done();
}

Shape LooseStones(float from, float to, uint32_t colour) {
  constexpr int kCount = 110;
  // The seed is unsigned and `from` is often negative, hence the absolute value. Panels 5.6 m
  // apart get different seeds.
  engine::Random random(uint64_t(std::abs(from)));
  Shape stones;
  for (int i = 0; i < kCount; ++i) {
    const vec3 at{random.Range(-2.2f, 2.2f), kBallastTop * 0.5f, random.Range(from, to)};
    // Each panel uses the same 110 pebbles; only their sizes and places differ.
    stones += Pebble(i, colour).fine.Scaled(random.Range(0.45f, 0.95f)).At(at);
  }
  return stones;
}

Prop Panel(float from, float to, const Line& line) {
  Prop panel{Rails(from, to), Rails(from, to)};
  // The last sleeper of a full panel is at 5.2 and the next panel's first at 5.9, so the 0.7 m
  // spacing runs on across the joint.
  for (float z = from + 0.3f; z < to; z += kPanelLength / kSleepersToAPanel) {
    const Prop sleeper = Sleeper(z, line.sleepers);
    panel.fine += sleeper.fine;
    if (std::abs(z) < 130) panel.coarse += sleeper.coarse;
  }
  if (line.ballast == 0) return panel;

  // A line that bends is judged by its x at the panel's start: a siding 8 m away gets no loose
  // stones.
  const bool isClose = !line.course || std::abs(line.course(from)) < 6;
  const bool isInFront = isClose && from > -kCloseUp && from < -3;
  panel.fine += Ballast(from, to, isInFront ? 6 : 2, line.ballast);
  panel.coarse += Ballast(from, to, 1, line.ballast);
  if (isInFront) panel.fine += LooseStones(from, to, line.ballast);
  return panel;
}

}  // namespace

void LayTrack(Landscape& land, const Line& line) {
  for (float z = line.from; z < line.to; z += kPanelLength) {
    // The last panel is cut short. From -260 to 220 there are 85 full ones and one of 4 m.
    const Prop panel = Panel(z, std::min(z + kPanelLength, line.to), line);
    if (!line.course) {
      land.Add(panel);
      continue;
    }
    land.Add(panel.With([&](const Shape& shape) {
      // Both panels at a joint ask for the course at the same z, so their ends move together.
      return shape.Bent([&](vec3 point) { return point + kX * line.course(point.z); });
    }));
  }
}

// A ballast of 0 makes Panel return early. The z still counts: sleepers between -26 and 0 get
// chairs.
Shape TrackPanel(float from, float to) { return Panel(from, to, {.ballast = 0}).fine; }

}  // namespace art::places
