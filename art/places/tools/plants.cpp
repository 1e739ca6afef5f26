/*
 * Grows trees, bushes and grass from a seed, as props that stand on the origin. Spruces are
 * stacked in tiers, the leafy kinds wrap clumps of loose leaves round some wood, and the bare tree
 * forks by recursion. Draws come in a fixed order from a Random made from the seed, so the same
 * arguments give the same plant, while an added or moved draw changes those after it. Trunks start
 * below y = 0 to leave no gap on a slope.
 */
#include "art/places/tools/plants.h"

#include "art/workshop/shapes/solids.h"
#include "engine/core/random.h"

namespace art::places {
namespace {

using engine::Random;
using glm::vec3;
using shapes::kY;
using shapes::Rgb;
using shapes::Shape;

constexpr uint32_t kBark = 0x43352a;
constexpr uint32_t kSnow = 0xe9eff6;

/// A tapering piece of trunk or branch, open at both ends.
Shape Limb(vec3 from, vec3 to, glm::vec2 radii, int sides, uint32_t bark) {
  // The limb is built along +z from the origin, then turned to its course and moved, so its two
  // ends must not coincide.
  const float length = glm::distance(from, to);
  Sketch limb(1);
  const auto corner = [&](int side, int end) {
    const vec3 round = Bearing(360.f * float(side % sides) / float(sides)),
               out(round.x, round.z, 0);
    return Sketch::Corner{out * radii[end] + vec3(0, 0, length * float(end)), out, Rgb(bark)};
  };
  for (int i = 0; i < sides; ++i)
    limb.Face(corner(i, 0), corner(i + 1, 0), corner(i + 1, 1), corner(i, 1));
  return limb.Done().Facing(to - from).At(from);
}

/// One tier of a spruce: a skirt with a ragged hem.
void AddTier(Sketch& tree, Random& random, glm::vec2 heights, float radius, int boughs,
             const Foliage& needles, float snow) {
  const vec3 inner = Rgb(needles.inner), outer = Rgb(needles.outer);
  const float turn = random.Range(0.f, 360.f), step = 360.f / float(boughs);
  const float depth = heights.y - heights.x;
  const Sketch::Corner top{kY * heights.y, kY, glm::mix(inner, Rgb(kSnow), snow * 0.55f)};
  const auto notch = [&](int i) {
    // Notches lie half a step to either side of a bough, at half the radius. The tips sway by no
    // more than 0.2 of a step, so they stay between their notches.
    const vec3 out = Bearing(turn + step * (float(i % boughs) - 0.5f));
    return Sketch::Corner{out * radius * 0.5f + kY * (heights.x + depth * 0.2f), out + kY * 0.3f,
                          glm::mix(inner, outer, 0.25f)};
  };
  for (int i = 0; i < boughs; ++i) {
    const vec3 out = Bearing(turn + step * (float(i) + random.Range(-0.2f, 0.2f)));
    const vec3 at = out * radius * random.Range(0.8f, 1.2f);
    const vec3 colour = glm::mix(outer * random.Range(0.85f, 1.2f), Rgb(kSnow), snow);
    const Sketch::Corner tip{at + kY * (heights.x + depth * random.Range(-0.2f, 0.15f)),
                             out + kY * 0.7f, colour};
    tree.Leaf(top, notch(i), tip);
    tree.Leaf(top, tip, notch(i + 1));
  }
}

Shape SpruceCrown(int seed, int tiers, int boughs, const Foliage& needles, float snow) {
  Random random(seed);
  // These draws come before those that depend on the number of tiers, so the fine and coarse
  // crowns of one seed agree in height, girth and foot.
  const float height = random.Range(9.f, 11.f), girth = random.Range(1.9f, 2.5f);
  const float foot = random.Range(0.9f, 1.8f), pitch = (height - foot) / (float(tiers) + 0.6f);
  Sketch tree(0.9f);
  for (int tier = 0; tier < tiers; ++tier) {
    const float hem = foot + pitch * float(tier), share = float(tier) / float(tiers);
    // A tier is 2.3 pitches deep, so it reaches up behind the hems above it. With a height of 10,
    // a foot of 1.4 and 11 tiers the pitch is 0.74, and the last tier's top is cut from 10.5 to
    // 10.4.
    AddTier(tree, random, {hem, std::min(hem + pitch * 2.3f, height + 0.4f)},
            girth * (1.03f - share), std::max(boughs - tier / 2, 4), needles, snow);
  }
  return tree.Done();
}

/// A mass of foliage.
struct Clump {
  vec3 at;
  // Half its extent along each axis.
  vec3 radii;
};

/// A dark heart wrapped in loose leaves, all lit as if they lay on one round body.
void AddClump(Sketch& crown, Random& random, const Clump& clump, int leaves, float leafSize,
              const Foliage& foliage) {
  const auto colour = [&](vec3 out, float light) {
    return glm::mix(Rgb(foliage.inner), Rgb(foliage.outer), light * (0.65f + 0.35f * out.y));
  };
  const auto heart = [&](vec3 out) {
    return Sketch::Corner{clump.at + out * clump.radii * 0.8f, out, colour(out, 0.5f)};
  };
  constexpr int kSides = 5;
  // Two fans of five faces meet at the waist and close the heart. At 0.8 of the radii it fills the
  // gaps between the leaves, which lie from 0.7 to 1.
  for (int i = 0; i < kSides; ++i) {
    const vec3 a = Bearing(360.f / kSides * float(i)),
               b = Bearing(360.f / kSides * float((i + 1) % kSides));
    crown.Face(heart(kY), heart(a), heart(b));
    crown.Face(heart(-kY * 0.8f), heart(a), heart(b));
  }
  for (int i = 0; i < leaves; ++i) {
    const vec3 out = glm::normalize(random.InsideUnitSphere() + kY * 0.1f);
    const vec3 facing = glm::normalize(out + random.InsideUnitSphere() * 0.9f);
    const vec3 u = glm::normalize(glm::cross(facing, random.InsideUnitSphere())) * leafSize;
    const vec3 v = glm::cross(facing, u),
               at = clump.at + out * clump.radii * random.Range(0.7f, 1.f);
    const vec3 normal = out + facing * 0.4f + kY * 0.4f,
               paint = colour(out, random.Range(0.7f, 1.25f));
    crown.Leaf({at + u, normal, paint}, {at - u * 0.5f + v * 0.7f, normal, paint},
               {at - u * 0.5f - v * 0.7f, normal, paint});
  }
}

Prop Leafy(int seed, const Shape& wood, const std::vector<Clump>& clumps, int leaves,
           float leafSize, const Foliage& foliage) {
  const auto crown = [&](int count, float size) {
    Random random(seed);
    Sketch sketch(1);
    for (const Clump& clump : clumps) AddClump(sketch, random, clump, count, size, foliage);
    return sketch.Done();
  };
  // The coarse crown has a fifth of the leaves at 2.1 times the size, so about 4.4 / 5 = 0.88 of
  // the leaf area.
  return {.fine = wood + crown(leaves, leafSize),
          .coarse = wood + crown(leaves / 5, leafSize * 2.1f)};
}

// Adds one limb, then calls itself for its forks: 1, 3, 6, 12 and 24 limbs at depths 0 to 4, or 46
// in all. The coarse copy takes depths 0 to 2, so its 10 limbs are the very ones of the fine tree.
void Grow(Prop& tree, Random& random, vec3 from, vec3 way, float length, float radius, int depth,
          uint32_t bark) {
  constexpr int kDeepest = 4, kDeepestCoarse = 2;
  const vec3 to = from + way * length;
  const float endRadius = depth == kDeepest ? 0.004f : radius * 0.66f;
  // Starting half a radius back buries the open end in the parent limb and hides the joint.
  const Shape limb =
      Limb(from - way * radius * 0.5f, to, {radius, endRadius}, depth < 2 ? 5 : 3, bark);
  tree.fine += limb;
  if (depth <= kDeepestCoarse) tree.coarse += limb;
  if (depth == kDeepest) return;

  const int forks = depth == 0 ? 3 : 2;
  const float turn = random.Range(0.f, 360.f);
  for (int i = 0; i < forks; ++i) {
    const vec3 aside = Bearing(turn + 360.f * float(i) / float(forks)) * random.Range(0.35f, 0.9f);
    const float next = length * random.Range(0.6f, 0.9f);
    Grow(tree, random, to, glm::normalize(way + aside + kY * 0.1f), next, endRadius, depth + 1,
         bark);
  }
}

}  // namespace

Prop Spruce(int seed, Foliage needles, float snow) {
  const auto trunk = [](int sides) { return Limb(-kY, kY * 4.f, {0.24f, 0.13f}, sides, kBark); };
  const auto facesUp = [](const Shape& crown) {
    std::vector<shapes::Vertex> kept;
    const auto vertices = crown.Vertices();
    // Counts on Leaf giving six vertices, a triangle and then its back, and keeps the first three.
    // A crown with anything but leaves in it would upset the count.
    for (size_t i = 0; i < vertices.size(); i += 6)
      kept.insert(kept.end(), &vertices[i], &vertices[i + 3]);
    return Shape(std::move(kept));
  };
  return {.fine = trunk(5) + facesUp(SpruceCrown(seed, 11, 10, needles, snow)),
          .coarse = trunk(3) + facesUp(SpruceCrown(seed, 4, 5, needles, snow * 0.7f)),
          .shade = 3};
}

Prop Oak(int seed, Foliage leaves) {
  // Leafy starts its own stream from the bare seed, and the offset keeps this one from repeating
  // the same draws.
  Random random(seed + 100);
  const vec3 fork(random.Range(-0.3f, 0.3f), 2.8f, 0);
  Shape wood = Limb(-kY, fork + kY * 3.f, {0.45f, 0.14f}, 5, kBark);
  std::vector<Clump> clumps{{{0, 7.2f, 0}, {2.2f, 1.8f, 2.2f}}};
  for (int i = 0; i < 6; ++i) {
    const vec3 out = Bearing(float(i) * 60 + random.Range(-20.f, 20.f)) * random.Range(1.8f, 2.9f);
    const vec3 at = out + kY * (i % 2 ? 4.2f : 5.8f);
    clumps.push_back({at, vec3(1.8f, 1.35f, 1.8f) * random.Range(0.85f, 1.15f)});
    // Odd numbers are the low masses, at 4.2, and get a branch that leaves the trunk at a height
    // of 2.2.
    if (i % 2) wood += Limb(fork - kY * 0.6f, at, {0.18f, 0.07f}, 3, kBark);
  }
  Prop oak = Leafy(seed, wood, clumps, 55, 0.4f, leaves);
  oak.shade = 4.5f;
  return oak;
}

Prop Poplar(int seed, Foliage leaves) {
  Random random(seed + 200);
  std::vector<Clump> clumps;
  for (const auto& [height, radius] :
       {std::pair(4.2f, 1.6f), {6.2f, 1.8f}, {8.2f, 1.5f}, {10.2f, 1.05f}}) {
    // The clumps reach 3.4 above and below centres some 2 apart, so they merge into one column
    // from about 0.8 to 13.6.
    clumps.push_back({kY * height + random.InsideUnitSphere() * 0.25f, {radius, 3.4f, radius}});
  }
  Prop poplar =
      Leafy(seed, Limb(-kY, kY * 4.f, {0.3f, 0.18f}, 4, kBark), clumps, 36, 0.42f, leaves);
  poplar.shade = 2.5f;
  return poplar;
}

Prop DeadTree(int seed, uint32_t bark) {
  Random random(seed + 300);
  Prop tree{.shade = 1.5f};
  const vec3 lean = glm::normalize(kY + random.InsideUnitSphere() * 0.18f);
  Grow(tree, random, -kY * 0.3f, lean, 2.7f, 0.27f, 0, bark);
  return tree;
}

Prop Bush(int seed, Foliage leaves) {
  Random random(seed + 400);
  const vec3 aside = Bearing(random.Range(0.f, 360.f)) * 0.55f;
  // There is no wood. Both clumps dip below y = 0, to about -0.17 and -0.23, so the foliage itself
  // meets the ground.
  Prop bush =
      Leafy(seed, {}, {{kY * 0.45f, {0.7f, 0.62f, 0.7f}}, {aside + kY * 0.25f, vec3(0.48f)}}, 34,
            0.15f, leaves);
  bush.shade = 1.4f;
  return bush;
}

Prop Tuft(int seed, const Blades& blades) {
  Random random(seed + 500);
  Sketch tuft(0.3f), heads(0.2f);
  for (int i = 0; i < blades.count; ++i) {
    const vec3 out = Bearing(random.Range(0.f, 360.f));
    const vec3 foot = out * blades.spread * random.Value() - kY * 0.02f;
    const vec3 across = Bearing(random.Range(0.f, 360.f));
    const float height = blades.height * random.Range(0.6f, 1.15f);
    const vec3 tip = foot + out * std::min(height, 0.6f) * random.Range(0.1f, 0.6f) + kY * height;
    const vec3 colour = Rgb(blades.tip) * random.Range(0.85f, 1.12f), normal = kY + out * 0.5f;
    tuft.Leaf({foot - across * blades.width, kY, colour},
              {foot + across * blades.width, kY, colour}, {tip, normal, colour});
    // A head colour of 0 means no heads; otherwise every other blade bears one.
    if (blades.head == 0 || i % 2) continue;
    const vec3 wide = across * blades.headSize.x,
               tall = glm::normalize(tip - foot) * blades.headSize.y;
    const auto petal = [&](vec3 offset) {
      return Sketch::Corner{tip + offset, normal, Rgb(blades.head)};
    };
    heads.Leaf(petal(-tall * 1.4f), petal(tall * 0.3f + wide), petal(tall * 0.6f - wide));
  }
  // There is no coarse copy, so a tuft placed where Landscape expects no close view adds nothing
  // to the model. `rooted` makes Put blend the lowest 0.4 of the height into the soil.
  return {.fine = tuft.Done() + heads.Done(), .rooted = blades.height * 0.4f};
}

}  // namespace art::places
