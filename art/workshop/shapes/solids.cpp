/*
 * Builds solids, many of them by laying rings of points one after another and joining them with
 * Hull::Band, and lets Hull::Smoothed make the normals; Box and Rivet place their faces directly.
 * Outlines become rings through Traced, which rounds corners, or Closed, which also settles the
 * direction. Joined rings must match point for point, and a ring that goes full circle ends on an
 * exact copy of its first point. Spindle is the base for Lathe, Rod and Ball, Prism for Slab, and
 * Box for Block and Beam.
 */
#include "art/workshop/shapes/solids.h"

#include <algorithm>

#include <glm/gtc/constants.hpp>

#include "art/workshop/shapes/hull.h"

namespace art::shapes {
namespace {

using glm::vec2;
using glm::vec3;

constexpr float kFullTurn = glm::two_pi<float>();
/// Round things with few sides must not show their facets.
constexpr float kSoftCrease = 80;

float Share(int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); }
vec2 Heading(float angle) { return {std::cos(angle), std::sin(angle)}; }
vec3 Point(const Corner& corner) { return {corner.u, corner.v, 0}; }

/// Adds `corner` to `line`, or a curve in its place that starts up to `round` before it.
void AddRounded(Hull::Ring& line, vec3 before, vec3 corner, vec3 after, float round) {
  if (round <= 0 || before == corner || after == corner) return line.push_back(corner);
  auto toward = [&](vec3 end) {
    // The cap of 0.48 keeps the curves at both ends of a side apart: on a side of 1 with a `round`
    // of 0.8 they stop 0.04 short of each other.
    return glm::mix(corner, end, std::min(0.48f, round / glm::distance(corner, end)));
  };
  const vec3 from = toward(before), to = toward(after);
  const float straightness = glm::dot(glm::normalize(corner - from), glm::normalize(to - corner));
  const int steps = straightness > 0.5f ? 2 : 3;
  for (int i = 0; i <= steps; ++i) {
    const float t = Share(i, steps);
    line.push_back(glm::mix(glm::mix(from, corner, t), glm::mix(corner, to, t), t));
  }
}

Hull::Ring Traced(const Outline& outline) {
  const size_t count = outline.size();
  Hull::Ring line;
  for (size_t i = 0; i < count; ++i) {
    AddRounded(line, Point(outline[(i + count - 1) % count]), Point(outline[i]),
               Point(outline[(i + 1) % count]), outline[i].round);
  }
  return line;
}

/// The outline as a closed ring that runs from +x to +y.
Hull::Ring Closed(const Outline& outline) {
  Hull::Ring ring = Traced(outline);
  ring.push_back(ring.front());
  float area = 0;
  // Adds up twice the signed area, which is negative for a ring that runs from +y to +x. Reversing
  // a closed ring leaves it closed.
  for (size_t i = 1; i < ring.size(); ++i) area += glm::cross(ring[i - 1], ring[i]).z;
  if (area < 0) std::ranges::reverse(ring);
  return ring;
}

Hull::Ring Inset(const Hull::Ring& ring, float distance, float z) {
  const size_t count = ring.size() - 1;
  auto inward = [&](size_t side) {
    return glm::cross(kZ, glm::normalize(ring[side % count + 1] - ring[side % count]));
  };
  Hull::Ring inset;
  for (size_t i = 0; i <= count; ++i) {
    const vec3 a = inward(i + count - 1), b = inward(i);
    // Divided by 1 + dot, the sum lands `distance` away from both sides: at a square corner it
    // moves that far along each. The floor of 0.4 limits the move at sharp corners to about 2.24
    // times `distance`.
    inset.push_back(ring[i] + (a + b) * distance / std::max(0.4f, 1 + glm::dot(a, b)) + kZ * z);
  }
  return inset;
}

void CloseEnds(Hull& hull, const Hull::Ring& back, const Hull::Ring& front) {
  hull.Polygon({back.rbegin(), back.rend()});
  hull.Polygon(front);
}

/// A profile's points. A z of 1 marks the far end of a bevel.
Hull::Ring Bevelled(const Hull::Ring& line, float bevel) {
  Hull::Ring cut{line.front()};
  for (size_t i = 1; i + 1 < line.size(); ++i) {
    const vec3 in = line[i] - line[i - 1], out = line[i + 1] - line[i];
    const float size = std::min({bevel, 0.45f * glm::length(in), 0.45f * glm::length(out)});
    // The cross product is the sine of the turn. Below -0.75 it picks turns of about 49 to 131
    // degrees on the outer edges of a profile and passes over the smaller steps of a rounded
    // corner. Testing `size > 0` first means that no zero vector is normalized.
    if (size > 0 && glm::cross(glm::normalize(in), glm::normalize(out)).z < -0.75f) {
      cut.push_back(line[i] - glm::normalize(in) * size);
      cut.push_back(line[i] + glm::normalize(out) * size + kZ);
    } else {
      cut.push_back(line[i]);
    }
  }
  cut.push_back(line.back());
  return cut;
}

}  // namespace

Outline Circle(float radius, int sides) {
  Outline circle;
  for (int i = 0; i < sides; ++i) {
    const vec2 point = radius * Heading(kFullTurn * Share(i, sides));
    circle.push_back({point.y, point.x});
  }
  return circle;
}

Outline Oblong(float width, float height, float round) {
  const float u = width / 2, v = height / 2;
  return {{-u, -v, round}, {u, -v, round}, {u, v, round}, {-u, v, round}};
}

Outline Star(int points, float outer, float inner) {
  Outline star = Circle(outer, 2 * points);
  for (size_t i = 1; i < star.size(); i += 2) {
    star[i] = {star[i].u * inner / outer, star[i].v * inner / outer};
  }
  return star;
}

Shape Box(vec3 size, float bevel) {
  const vec3 half = size / 2.f;
  const vec3 inner = half - std::min({bevel, 0.9f * half.x, 0.9f * half.y, 0.9f * half.z});
  // The corner toward `signs` of the face that is square to `axis`.
  auto corner = [&](int axis, vec3 signs) {
    vec3 point = inner;
    point[axis] = half[axis];
    return point * signs;
  };
  Hull hull;
  auto outward = [&](vec3 a, vec3 b, vec3 c, vec3 d, bool onBevel) {
    // The box is centred on the origin, so a face whose normal points away from `a` is inside out;
    // swapping b and d turns it over.
    if (glm::dot(glm::cross(b - a, c - a), a) < 0) std::swap(b, d);
    hull.Quad(a, b, c, d, onBevel);
  };
  for (int axis = 0; axis < 3; ++axis) {
    const int second = (axis + 1) % 3, third = (axis + 2) % 3;
    const glm::mat3 axes(1);
    const vec3 u = axes[second], v = axes[third];
    for (const vec3 side : {axes[axis], -axes[axis]}) {
      outward(corner(axis, side - u - v), corner(axis, side + u - v), corner(axis, side + u + v),
              corner(axis, side - u + v), false);
      // Edges are built toward `second` and not toward `third`, so the three axes give 12 edges,
      // none twice.
      for (const vec3 edge : {side + u, side - u}) {
        outward(corner(axis, edge - v), corner(axis, edge + v), corner(second, edge + v),
                corner(second, edge - v), true);
      }
    }
  }
  for (int i = 0; i < 8; ++i) {
    const vec3 signs(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
    // The repeated corner leaves one of the Quad's triangles without area, and Hull::Triangle
    // drops it.
    outward(corner(0, signs), corner(1, signs), corner(2, signs), corner(2, signs), true);
  }
  // A corner triangle is tilted 54.7 degrees from its sides, so 60 lets it blend where the default
  // of 50 would not.
  return hull.Smoothed(60);
}

Shape Block(vec3 from, vec3 to, float bevel) {
  return Box(glm::abs(to - from), bevel).At((from + to) / 2.f);
}

Shape Beam(vec3 from, vec3 to, vec2 section, float bevel) {
  return Box({section, glm::distance(from, to)}, bevel).Facing(to - from).At((from + to) / 2.f);
}

Shape Slab(const Outline& side, float width, float bevel) {
  return Prism(side, -width / 2, width / 2, bevel).Turned(0, -90, 0);
}

Shape Prism(const Outline& front, float from, float to, float bevel) {
  const Hull::Ring ring = Closed(front);
  // The first and last bands are the bevels, which vanish when `bevel` is 0. `to - from` must be
  // at least twice the bevel, or the rings pass each other.
  const Hull::Ring rings[] = {Inset(ring, bevel, from), Inset(ring, 0, from + bevel),
                              Inset(ring, 0, to - bevel), Inset(ring, bevel, to)};
  Hull hull;
  for (int i = 0; i < 3; ++i) hull.Band(rings[i], rings[i + 1], i != 1);
  CloseEnds(hull, rings[0], rings[3]);
  return hull.Smoothed();
}

Shape Decal(const Outline& figure) {
  Hull hull;
  hull.Polygon(Closed(figure));
  return hull.Smoothed();
}

Shape Spindle(const Outline& profile, Turning turning) {
  const float arc = glm::radians(turning.arc);
  auto ringAt = [&](vec3 point) {
    Hull::Ring ring;
    for (int i = 0; i <= turning.sides; ++i) {
      // A full turn comes back to side 0 exactly, so that corners at the seam match; a partial arc
      // keeps its own end.
      const int side = turning.arc < 360 ? i : i % turning.sides;
      const float angle = kFullTurn / 4 + arc * (Share(side, turning.sides) - 0.5f);
      ring.emplace_back(point.y * Heading(angle), point.x);
    }
    return ring;
  };
  const Hull::Ring line = Bevelled(Traced(profile), turning.bevel);
  Hull hull;
  for (size_t i = 1; i < line.size(); ++i) {
    hull.Band(ringAt(line[i - 1]), ringAt(line[i]), line[i].z > 0);
  }
  return hull.Smoothed();
}

Shape Lathe(const Outline& profile, Turning turning) {
  // Takes the spindle's axis from +z to +y.
  return Spindle(profile, turning).Turned(-90, 0, 0);
}

Shape Rod(vec3 from, vec3 to, float radius, Turning turning) {
  const float length = glm::distance(from, to);
  return Spindle({{0, 0}, {0, radius}, {length, radius}, {length, 0}}, turning)
      .Facing(to - from)
      .At(from);
}

Shape Ball(vec3 radii, int sides) {
  const int bands = std::max(4, (sides + 1) / 2);
  Outline profile;
  for (int i = 0; i <= bands; ++i) {
    const vec2 point = Heading(kFullTurn / 2 * Share(i, bands));
    // In floats the sine of half a turn is not quite 0, which would leave a tiny hole at the pole.
    profile.push_back({-point.x, i == bands ? 0 : point.y});
  }
  return Lathe(profile, {.sides = sides}).Scaled(radii);
}

Shape Ring(float radius, float thickness, int sides) {
  constexpr int kAcross = 5;
  std::vector<Hull::Ring> rings;
  for (int i = 0; i < sides; ++i) {
    const vec3 out(Heading(kFullTurn * Share(i, sides)), 0);
    Hull::Ring& ring = rings.emplace_back();
    for (int j = 0; j <= kAcross; ++j) {
      const vec2 point = thickness * Heading(kFullTurn * Share(j % kAcross, kAcross));
      // The minus makes the ring run the way that Band needs to face outward as the rings advance
      // round the centre.
      ring.push_back(out * (radius + point.x) - kZ * point.y);
    }
  }
  Hull hull;
  for (int i = 0; i < sides; ++i) hull.Band(rings[i], rings[(i + 1) % sides]);
  return hull.Smoothed(kSoftCrease);
}

// A six-sided cone without a base, so it needs a surface behind it. The normals are set by hand
// and lean outward at the rim, which makes it look domed.
Shape Rivet(float radius) {
  constexpr int kSides = 6;
  auto rim = [&](int i) {
    const vec3 out(Heading(kFullTurn * Share(i, kSides)), 0);
    return Vertex{.at = out * radius, .normal = glm::normalize(out + kZ * 0.4f)};
  };
  std::vector<Vertex> vertices;
  for (int i = 0; i < kSides; ++i) {
    const Vertex crown{.at = kZ * radius * 0.6f, .normal = kZ, .onBevel = true};
    vertices.insert(vertices.end(), {rim(i), rim(i + 1), crown});
  }
  return Shape(std::move(vertices));
}

Shape Tube(const std::vector<vec3>& path, float radius, Piping piping) {
  Hull::Ring line{path.front()};
  for (size_t i = 1; i + 1 < path.size(); ++i) {
    AddRounded(line, path[i - 1], path[i], path[i + 1], piping.round);
  }
  line.push_back(path.back());

  const int last = static_cast<int>(line.size()) - 1;
  auto along = [&](int i) {
    i = std::clamp(i, 0, last - 1);
    return glm::normalize(line[i + 1] - line[i]);
  };
  std::vector<Hull::Ring> rings;
  vec3 across = std::abs(along(0).x) < 0.8f ? kX : kY;
  for (int i = 0; i <= last; ++i) {
    const vec3 forward = glm::normalize(along(i - 1) + along(i));
    // Carries the last direction forward, less its part along the path, so that rings do not twist
    // against each other.
    across = glm::normalize(across - forward * glm::dot(across, forward));
    const float size = radius * glm::mix(1.f, piping.taper, Share(i, last));
    Hull::Ring& ring = rings.emplace_back();
    for (int j = 0; j <= piping.sides; ++j) {
      const vec2 point = size * Heading(kFullTurn * Share(j % piping.sides, piping.sides));
      ring.push_back(line[i] + across * point.x + glm::cross(forward, across) * point.y);
    }
  }
  // Two hulls keep the wall's crease of 100 from rounding the square rims where it meets the ends.
  Hull wall, ends;
  for (int i = 0; i < last; ++i) wall.Band(rings[i], rings[i + 1]);
  CloseEnds(ends, rings.front(), rings.back());
  return wall.Smoothed(100) + ends.Smoothed();
}

Shape Loft(const std::vector<Section>& sections, float squareness, int sides) {
  std::vector<Hull::Ring> rings;
  for (const Section& section : sections) {
    const vec2 half(section.width / 2, (section.top - section.bottom) / 2);
    Hull::Ring& ring = rings.emplace_back();
    for (int i = 0; i <= sides; ++i) {
      // Starts half a step in, so that four sides give points at 45 degrees and not on the axes.
      const vec2 round = Heading(kFullTurn * Share(2 * (i % sides) + 1, 2 * sides));
      // A squareness of 0 gives an ellipse; toward 1 the exponent nears 0 and the points move out
      // to the corners of a rectangle.
      const vec2 point = half * glm::sign(round) * glm::pow(glm::abs(round), vec2(1 - squareness));
      ring.emplace_back(point.x, section.bottom + half.y + point.y, section.z);
    }
  }
  Hull hull;
  // Sections must come in order of rising z for the wall to face outward.
  for (size_t i = 1; i < rings.size(); ++i) hull.Band(rings[i - 1], rings[i]);
  CloseEnds(hull, rings.front(), rings.back());
  return hull.Smoothed(65);
}

}  // namespace art::shapes
