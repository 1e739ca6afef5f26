/*
 * Builds walls, roofs, a chimney, paving, puddles and a skyline as shapes. Wall walks a facade as
 * a grid in which Courses says where each corner lies and which cells still stand, and adds
 * masonry, windows and trim cell by cell. Walls sets four of those round a floor, and Gabled puts
 * Roof on top. Variation comes from noise read at positions and seeds, so a facade needs a new
 * seed to look different.
 */
#include "art/places/built/masonry.h"

#include "art/places/built/steelwork.h"
#include "art/places/tools/distance.h"

namespace art::places {
namespace {

using namespace shapes;
using glm::vec2;
using glm::vec3;

constexpr float kThickness = 0.4f;
constexpr float kSillShare = 0.55f;

/// A wall as a grid. Each bay has three columns and each storey three rows, with a window between.
class Courses {
 public:
  explicit Courses(const Facade& facade) : facade_(facade) {}

  int Columns() const { return 3 * facade_.bays; }
  int Rows() const { return 3 * facade_.storeys; }
  static bool IsWindow(int column, int row) { return column % 3 == 1 && row % 3 == 1; }

  // Whole bays come from the division, the line within a bay from the remainder. With the default
  // sizes column 4 is at 3 + 0.85 - 6 = -2.15. Columns() itself is valid too and gives the
  // right-hand end.
  vec2 Corner(int column, int row) const {
    const vec2 margin = (facade_.bay - facade_.window) * vec2(0.5f, kSillShare);
    const vec2 lines[] = {vec2(0), margin, margin + facade_.window};
    return vec2(column / 3, row / 3) * facade_.bay + vec2(lines[column % 3].x, lines[row % 3].y) -
           vec2(facade_.Length() / 2, 0);
  }

  // Cells outside the grid count as fallen, which gives a ruin its bare ends and top. The loss
  // depends on the column alone, so nothing hangs over a gap: with 6 rows and half of them lost,
  // rows 0 to 2 stand.
  bool Stands(int column, int row) const {
    if (column < 0 || column >= Columns() || row < 0 || row >= Rows()) return false;
    const float fallen =
        Ramp(Rough({Corner(column, 0).x, float(facade_.seed) * 17}, 11), -0.5f, 0.6f);
    return float(row) < float(Rows()) * (1 - facade_.ruin * fallen);
  }
  bool IsSolid(int column, int row) const { return Stands(column, row) && !IsWindow(column, row); }

  /// A corner that is pulled down where the wall above it has gone.
  vec3 Ragged(int column, int row, float z) const {
    // The drop depends on the corner and not on the cell that asks, so neighbours still meet
    // without a crack. Corners on the ground stay there.
    vec2 at = Corner(column, row);
    const bool isBare = !Stands(column - 1, row) || !Stands(column, row);
    if (facade_.ruin > 0 && row > 0 && isBare) at.y -= 0.3f + 0.28f * Speckle(at);
    return {at, z};
  }

 private:
  const Facade& facade_;
};

Shape Masonry(const Courses& grid, int column, int row, bool isRuin) {
  // The two tables go together: side i runs from corner i to corner i + 1 and faces the cell at
  // beyond[i].
  const glm::ivec2 round[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const glm::ivec2 beyond[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  const auto at = [&](int i, float z) {
    return grid.Ragged(column + round[i % 4].x, row + round[i % 4].y, z);
  };
  Shape cell = Quad(at(0, 0), at(1, 0), at(2, 0), at(3, 0));
  const float back = -kThickness;
  if (isRuin) cell += Quad(at(3, back), at(2, back), at(1, back), at(0, back));
  for (int i = row == 0 ? 1 : 0; i < 4; ++i) {
    const glm::ivec2 next = glm::ivec2(column, row) + beyond[i];
    // A ruin can be seen from behind and from its ends, so it is closed wherever the neighbour is
    // gone or is a window; an intact wall shows its thickness at the windows alone.
    const bool isOpen = isRuin ? !grid.IsSolid(next.x, next.y) : Courses::IsWindow(next.x, next.y);
    if (isOpen) cell += Quad(at(i, 0), at(i, back), at(i + 1, back), at(i + 1, 0));
  }
  return cell;
}

Shape Window(const Facade& facade, vec2 from, vec2 to) {
  Shape window = Patch({from.x - 0.15f, from.y - 0.18f}, {to.x + 0.15f, from.y}, 0.05f);
  window += Patch({from.x - 0.15f, to.y}, to + vec2(0.15f, 0.26f), 0.05f);
  window = window.In(Matte(facade.trim));
  if (facade.ruin > 0) return window;

  const float luck = (Speckle(from + float(facade.seed)) + 1) / 2;
  const Finish glass = luck < facade.lit ? Glowing(facade.light) : Finish{0x1c2228, 0.9f, 0, 0.2f};
  const vec2 middle = glm::mix(from, to, vec2(0.5f, 0.62f));
  const Shape bars = Patch({middle.x - 0.04f, from.y}, {middle.x + 0.04f, to.y}, -0.15f) +
                     Patch({from.x, middle.y - 0.04f}, {to.x, middle.y + 0.04f}, -0.15f);
  return window + Patch(from, to, -0.2f).In(glass).Shaded(0.8f + 0.2f * Speckle(to)) +
         bars.In(Matte(0x4a463e));
}

Shape OddBricks(const Facade& facade, vec2 from, vec2 to) {
  constexpr vec2 kBrick{0.42f, 0.15f};
  const vec2 room = to - from - kBrick;
  Shape bricks;
  // Two bricks to the square metre over 0.85 by 0.88 make about 1.5; the noise shifts that by up
  // to a half before whole bricks are counted.
  const float count = facade.bricks * (to.x - from.x) * (to.y - from.y) + Speckle(to) / 2;
  for (float i = 1; i <= count && room.x > 0; ++i) {
    const vec2 at = from + room * (vec2(Speckle(from + i), Speckle(to + i)) + 1.f) / 2.f;
    // Each brick lies a little further out than the last, so that two which overlap don't share a
    // plane.
    bricks += Patch(at, at + kBrick, 0.012f + 0.004f * i)
                  .In(Matte(facade.wall))
                  .Shaded(1 + 0.35f * Speckle(at));
  }
  return bricks;
}

}  // namespace

Shape Wall(const Facade& facade) {
  const Courses grid(facade);
  Shape stone, details;
  for (int row = 0; row < grid.Rows(); ++row) {
    for (int column = 0; column < grid.Columns(); ++column) {
      const vec2 from = grid.Corner(column, row), to = grid.Corner(column + 1, row + 1);
      // In a ruin the wall must stand two rows higher, or trim and bricks would hang where Ragged
      // has pulled the corners down.
      const bool isWhole = facade.ruin == 0 || grid.Stands(column, row + 2);
      if (grid.IsSolid(column, row)) {
        stone += Masonry(grid, column, row, facade.ruin > 0);
        if (isWhole) details += OddBricks(facade, from, to);
        if (isWhole && row % 3 == 2 && column % 3 == 1) {
          const vec2 left = grid.Corner(column - 1, row + 1);
          details += Patch(left - vec2(0, 0.2f), left + vec2(facade.bay.x, 0), 0.08f)
                         .In(Matte(facade.trim));
        }
      } else if (grid.Stands(column, row) && isWhole) {
        details += Window(facade, from, to);
      }
    }
  }
  const float soot = facade.ruin > 0 ? 0.75f : 0.35f;
  // Mottling follows position, so the wall is moved away by its seed, coloured and moved back;
  // otherwise walls of different seeds would share their stains.
  const vec3 shift = kZ * float(facade.seed) * 13.f;
  return (stone.In(Matte(facade.wall, 1)) + details)
      .At(shift)
      .Mottled(0x24201e, {3.5f, 6, 3.5f}, soot * 0.8f)
      .At(-shift);
}

Shape Walls(const Facade& front, int depth) {
  Facade side = front;
  side.bays = depth;
  const vec3 middle = -kZ * side.Length() / 2.f;
  Shape walls;
  for (int i = 0; i < 4; ++i) {
    Facade face = i % 2 == 0 ? front : side;
    face.seed += i;
    if (i == 2) face.bricks = 0;
    // Front and back stand off by half the side's length, and the sides by half the front's: 12 by
    // 6 gives 3 and 6.
    const float out = (i % 2 == 0 ? side : front).Length() / 2;
    walls += Wall(face).At(0, 0, out).Turned(0, 90.f * float(i), 0);
  }
  return walls.At(middle);
}

Shape Gabled(const Facade& front, int depth, uint32_t roof) {
  const vec3 size{front.Length(), front.Length() * 0.32f, float(depth) * front.bay.x};
  return Walls(front, depth) + Roof(size, roof, front.wall).At(0, front.Height(), -size.z / 2);
}

/// A round opening under the ridge, in a bevelled wooden frame, its louvres catching the light over
/// the dark of the loft.
Shape LoftVent(float radius) {
  const Shape frame = Prism(Circle(radius * 1.24f, 14), 0, 0.09f, 0.025f).In(Matte(0x4b3a29));
  const Shape dark = Decal(Circle(radius, 14)).At(0, 0, 0.095f).In(Matte(0x1a130d));
  // A half-length of 0.86 of the radius still fits half a radius up, where the opening reaches
  // 0.866 to either side.
  const Shape louvre =
      Beam({-radius * 0.86f, 0, 0.11f}, {radius * 0.86f, 0, 0.11f}, {0.04f, radius * 0.22f}, 0.01f)
          .Turned(-18, 0, 0);
  const Shape louvres = (louvre.At(0, -radius * 0.5f, 0) + louvre + louvre.At(0, radius * 0.5f, 0))
                            .In(Matte(0x6e5b45));
  return frame + dark + louvres;
}

Shape Roof(vec3 size, uint32_t roof, uint32_t gable) {
  constexpr float kEaves = 0.4f;
  const vec2 half(size.x / 2, size.y);
  // The pitch is measured from the vertical, since the sheets are made upright. For 12 wide and
  // 3.84 high it is about 57 degrees, and the slope is 7.1 long plus the eaves.
  const float run = glm::length(half) + kEaves, pitch = glm::degrees(std::atan2(half.x, half.y));
  const Shape sheets = Boarding({size.z + 2 * kEaves, run}, 1.3f, Metal(roof, 0.35f)) +
                       Patch({-size.z / 2 - kEaves, 0}, {size.z / 2 + kEaves, run}, 0.1f)
                           .Turned(0, 180, 0)
                           .In(Matte(0x2a2622));
  // Hung from its top edge, tilted, turned to face +x, then raised to the ridge; the copy made in
  // the return is the other slope.
  const Shape slope = sheets.At(0, -run, 0.12f).Turned(-pitch, 90, 0).At(0, size.y, 0);
  const Shape end =
      Decal({{-half.x, 0}, {half.x, 0}, {0, size.y}}).In(Matte(gable, 1)).Shaded(0.88f) +
      LoftVent(size.y * 0.17f).At(0, size.y * 0.42f, 0.02f) +
      Strut({half.x + 0.3f, -0.15f, kEaves}, {0, size.y + 0.05f, kEaves}, 0.2f)
          .Paired()
          .In(Matte(0x5c564c));
  return (slope + end.At(0, 0, size.z / 2)).Around(2, kY);
}

Shape ChimneyStack(float height, uint32_t brick) {
  const float foot = height * 0.06f, head = height * 0.035f;
  // Pairs of height and radius. The height must exceed 2.5, or the point at height - 1 falls below
  // the one at 0.6 of it.
  return Lathe({{0, foot},
                {height * 0.6f, foot * 0.75f},
                {height - 1, head},
                {height - 0.8f, head * 1.25f},
                {height, head * 1.2f},
                {height, 0}},
               {.sides = 8})
      .In(Matte(brick))
      .Stained(0x1c1a1a, [=](const Vertex& vertex) {
        return Ramp(vertex.at.y, height * 0.6f, height * 1.1f);
      });
}

Shape Paving(Area area, vec2 slab, uint32_t colour) {
  constexpr float kJoint = 0.025f;
  Shape paving;
  int course = 0;
  for (float z = area.from.y; z < area.to.y; z += slab.y, ++course) {
    for (float x = area.from.x - float(course % 2) * slab.x / 2; x < area.to.x - 0.1f;
         x += slab.x) {
      const vec2 a = glm::max(vec2(x, z), area.from) + kJoint;
      const vec2 b = glm::min(vec2(x, z) + slab, area.to) - kJoint;
      if (Speckle(b) > 0.93f) continue;
      const float y = 0.025f;
      paving += Quad({a.x, y, a.y}, {a.x, y, b.y}, {b.x, y, b.y}, {b.x, y, a.y})
                    .In(Matte(colour, 1))
                    .Shaded(1 + 0.12f * Speckle(a) + 0.12f * Swell(a, 6));
    }
  }
  return paving;
}

Shape Puddle(int seed, vec2 radii, uint32_t sky) {
  constexpr int kSides = 14;
  constexpr uint32_t kWetEarth = 0x38352f;
  const auto shore = [&](int side, float share) {
    const vec3 out = Bearing(360.f * float(side) / kSides);
    // Read by direction rather than by index, so the last side closes on the first.
    const float reach = share * (1 + 0.4f * Swell(vec2(out.x + float(seed) * 5, out.z), 1.3f));
    return vec3(out.x * radii.x, 0, out.z * radii.y) * reach + kY * 0.04f;
  };
  // It mirrors more of the sky at its far side, and fades into wet earth all round.
  const auto corner = [&](vec3 at, float depth) {
    const float shine = depth * (0.72f - 0.28f * at.z / radii.y);
    return Vertex{.at = at,
                  .normal = kY,
                  .colour = glm::mix(Rgb(kWetEarth), Rgb(sky), shine),
                  .gloss = depth,
                  .glow = 0.55f * depth,
                  .grime = 1 - 0.7f * depth,
                  .finished = true};
  };
  std::vector<Vertex> pool;
  for (int i = 0; i < kSides; ++i) {
    const Vertex a = corner(shore(i, 0.75f), 1), b = corner(shore(i + 1, 0.75f), 1);
    const Vertex c = corner(shore(i, 1.1f), 0), d = corner(shore(i + 1, 1.1f), 0);
    pool.insert(pool.end(), {corner(kY * 0.04f, 1), a, b, a, c, d, a, d, b});
  }
  return Shape(std::move(pool));
}

Shape Rooftops(uint32_t foot, uint32_t crest) {
  const auto height = [](vec2 at) {
    // Blocks 9 wide share a height of 6 to 16, and towers 2.5 wide add 9.
    const bool isTower = Speckle(glm::floor(at / 2.5f)) > 0.88f;
    return 11 + 5 * Speckle(glm::floor(at / 9.f)) + (isTower ? 9.f : 0.f);
  };
  return Silhouette(
      {.radius = 250, .height = height, .foot = foot, .crest = crest, .pieces = 1600});
}

}  // namespace art::places
