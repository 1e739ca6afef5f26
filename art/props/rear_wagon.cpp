/*
 * Builds the rear wagon, an open deck walled with sandbags and armour plate, and adds it to a
 * train. AddRearWagon is the way in: it opens a named mesh, adds the shapes for it, and goes on to
 * the next, then places the bogies and the named points. The wagon is modelled directly in the
 * train's coordinates, with its rear at negative z. Bags are sculpted a few at a time and laid
 * many times over by Course, which varies their dye and pose. Heights build up from kDeckHeight,
 * so the bags, planks and supplies move with it.
 */
#include "art/props/stores.h"
#include "art/props/train.h"
#include "art/workshop/shapes/sculpted.h"

namespace art::props {
namespace {

using namespace shapes;
using glm::vec3;

constexpr float kRear = -1.5f, kFront = 6;
/// The parapet's middle. Its top must stay low enough to show an attacker from the belt up.
constexpr float kParapetZ = -1;
// Shared out between functions: Footing lays all but the top two, Parapet lays those two, and
// Flank goes one higher.
constexpr int kCourses = 5;
// Bags are laid 0.43 apart and 0.128 up, a little less than their modelled size, so that
// neighbours press into each other. The body alone is 0.136 high.
constexpr vec3 kBag{0.43f, 0.128f, 0.28f};
constexpr float kParapetTop = kDeckHeight + kCourses * kBag.y;
/// The triangles in a sandbag, by how well it is seen.
constexpr int kPlain = 90, kFair = 190, kFine = 760;

// Where the neck is tied, and which way it points from there. SewnSandbag winds its cord by the
// same two values, so the cord stays on the neck if they change.
constexpr vec3 kNeck{0.19f, 0.03f, 0.075f}, kNeckward{0.04f, 0.008f, 0.032f};

/// Lying along x about the origin, with its neck tied at +x.
Shape Sandbag(int seed, int triangles) {
  using namespace sculpt;
  constexpr sculpt::Paint kHessian{engine::Rgb(0xa48b5e), 0, 0, 0.45f};
  // Only kFine passes this test, since kFair is not above itself; plain and fair bags both get the
  // coarser 0.014.
  Clay bag(kHessian, {triangles, triangles > kFair ? 0.005f : 0.014f});
  bag.Add(Brick({-0.01f, -0.005f, 0}, {0.195f, 0.05f, 0.13f}, 0.048f))
      .Add(Egg({-0.01f, 0.008f, 0}, {0.19f, 0.068f, 0.13f}), 0.03f);
  // The two corners at the end away from the neck.
  for (const float side : {-1.f, 1.f}) {
    bag.Add(Limb({{{-0.16f, 0, 0.08f * side}, 0.035f}, {{-0.225f, 0.012f, 0.135f * side}, 0.011f}}),
            0.03f);
  }
  bag.Add(Limb({{{0.13f, 0.01f, 0.02f}, 0.05f}, {kNeck, 0.016f}}), 0.02f);
  // Five tufts, 72 degrees apart, fan out round the neck's axis. The offset is almost square to
  // that axis, so they open in a flat ring. The axis is about 0.05 long and has to be normalized
  // for the rotation.
  for (int ruffle = 0; ruffle < 5; ++ruffle) {
    const vec3 spread =
        engine::AngleAxis(72.f * static_cast<float>(ruffle), glm::normalize(kNeckward)) *
        vec3(0, 0.026f, -0.008f);
    bag.Add(Limb({{kNeck, 0.011f}, {kNeck + kNeckward + spread, 0.011f}}), 0.004f);
  }
  for (int crease = 0; crease < 5; ++crease) {
    const float z = 0.06f * static_cast<float>(crease - 2) + 0.015f * Jitter(seed * 7 + crease);
    // The far end drops as the fold moves off the middle, following the bag's round back: 0.084
    // high at z = 0, about 0.051 at z = 0.12. The near end has z cut to 0.4, so the folds gather
    // toward the neck.
    const vec3 end(0.03f + 0.05f * Jitter(seed + crease * 3), 0.084f - 2.3f * z * z, z * 1.15f);
    const Form fold = Limb({{{0.16f, 0.06f - z * z, 0.04f + z * 0.4f}, 0.012f}, {end, 0.009f}});
    // One form both cuts the groove and darkens it, which keeps the shadow in the fold.
    bag.Cut(fold, 0.012f).Stain(fold, kHessian.Shaded(0.55f), 0.022f);
  }
  bag.Wrinkle(0.007f, {0.06f + 0.01f * Jitter(seed), 0.09f, 0.15f});
  bag.Stain(Below(-0.015f), kHessian.Shaded(0.55f), 0.07f);
  return Sculpted(bag).Mottled(0x5a4a30, vec3(0.11f + 0.02f * Jitter(seed + 4)), 0.4f);
}

/// A sandbag with its seam sewn, for where the player sees it close.
Shape SewnSandbag(int seed) {
  // Seam and stitches are on the bag's +z side, the one turned to the player, who stands in front
  // of the parapet looking toward -z. Nine stitches run from x = -0.165 to 0.107.
  const Shape stitch = Tube({{-0.004f, -0.01f, -0.004f}, {0, 0, 0.004f}, {0.006f, 0.01f, -0.004f}},
                            0.0022f, {.sides = 3});
  const Shape seam = Tube({{-0.19f, 0.006f, 0.128f}, {0, 0.012f, 0.137f}, {0.14f, 0.008f, 0.128f}},
                          0.006f, {.sides = 4})
                         .In(Matte(0x7a6844, 0.4f)) +
                     stitch.Repeated(9, kX * 0.034f).At(-0.165f, 0.01f, 0.139f).In(Matte(0x33291c));
  // The rings are wider than the neck, 0.019 against 0.016, so the cord shows outside it.
  const Shape cord = Ring(0.019f, 0.004f, 8).Repeated(2, kZ * 0.008f).Facing(kNeckward).At(kNeck) +
                     Tube({kNeck + kZ * 0.02f, kNeck + vec3(-0.02f, -0.005f, 0.05f),
                           kNeck + vec3(-0.012f, -0.06f, 0.062f)},
                          0.003f, {.sides = 4, .round = 0.02f});
  return Sandbag(seed, kFine) + seam + cord.In(Matte(0xc0b08c, 0.3f));
}

/// One course of `count` bags along x, about the origin.
Shape Course(std::span<const Shape> bags, int count, int seed) {
  constexpr uint32_t kDyes[] = {0xa8956a, 0x6f6c46, 0x84683f};
  Shape course;
  for (int i = 0; i < count; ++i) {
    // Picks the bag and the dye, and feeds the jitter. It must not be negative, because the
    // remainder is taken with an unsigned size, and bags must not be empty. Adding i / 3 stops
    // three bags and three dyes from pairing off the same way: from n = 0 the dyes go 0, 1, 2, 1,
    // 2, 0.
    const int n = seed * 31 + i;
    course += bags[n % bags.size()]
                  .Stained(kDyes[(n + i / 3) % 3], [](const Vertex&) { return 0.35f; })
                  .Turned(3 * Jitter(n), 9 * Jitter(n + 100), 2 + 3 * Jitter(n + 200))
                  .At(kBag.x * (static_cast<float>(i) - static_cast<float>(count - 1) / 2), 0,
                      0.025f * Jitter(n + 300));
  }
  return course;
}

// The middle of a course, not its base: course 0 lies 0.064 above the deck.
float CourseHeight(int course) {
  return kDeckHeight + kBag.y * (static_cast<float>(course) + 0.5f);
}

/// Its upper courses, which the player always has in view.
Shape Parapet() {
  const Shape fair[] = {Sandbag(3, kFair), Sandbag(4, kFair)};
  const Shape sewn[] = {SewnSandbag(5), SewnSandbag(6), SewnSandbag(7)};
  // Five bags over six puts each joint above the middle of a bag. Just the top row is made of the
  // costly sewn bags.
  return Course(sewn, 5, 0).At(0, CourseHeight(kCourses - 1), kParapetZ) +
         Course(fair, 6, 1).At(0, CourseHeight(kCourses - 2), kParapetZ + 0.09f);
}

Shape Footing() {
  const Shape bags[] = {Sandbag(1, kPlain), Sandbag(2, kPlain)};
  Shape wall;
  for (int course = 0; course < kCourses - 2; ++course) {
    // Rows of 7, 6 and 7, so the joints go on alternating with the six bags that Parapet lays on
    // top.
    wall += Course(bags, 7 - course % 2, course).At(0, CourseHeight(course), kParapetZ + 0.12f);
  }
  return wall;
}

/// Where the parapet turns back along a side and stands higher. `side` is 1 or -1.
Shape Flank(float side) {
  const Shape plain[] = {Sandbag(8, kPlain)}, fair[] = {Sandbag(9, kFair)};
  Shape wall;
  // Runs one course past kCourses. The counts are 4, 4, 3, 3, 2, 2, so the wall steps down toward
  // the front.
  for (int course = 0; course <= kCourses; ++course) {
    const bool top = course >= kCourses - 1;
    const int count = 4 - course / 2;
    // Derived from the count so that the rear ends stay near z = -1.15 while the rows shorten; odd
    // courses sit 0.086 further forward to break the joints.
    const float middle =
        kParapetZ - 0.15f +
        kBag.x * (static_cast<float>(count) + 0.4f * static_cast<float>(course % 2)) / 2;
    wall += Course(top ? fair : plain, count, course + 5)
                .Turned(0, 90 * side, 0)
                .At(1.33f * side, CourseHeight(course), middle);
  }
  return wall;
}

Shape Lantern() {
  const Shape tin =
      Lathe({{0, 0.055f}, {0.035f, 0.055f}, {0.05f, 0.03f}}, {.bevel = 0.004f}) +
      Lathe({{0.135f, 0.02f}, {0.135f, 0.045f}, {0.16f, 0.022f}, {0.18f, 0.026f}, {0.19f, 0}}) +
      Tube({{0.05f, 0.03f, 0}, {0.064f, 0.15f, 0}, {0.02f, 0.17f, 0}}, 0.005f,
           {.sides = 4, .round = 0.02f})
          .Paired();
  // Fills the gap between base and cap, from 0.05 to 0.135. The orange is nil at the widest part,
  // 0.088, and nearly full at both ends, as if lit from the middle.
  const Shape glass =
      Lathe(
          {{0.05f, 0.028f}, {0.065f, 0.039f}, {0.088f, 0.042f}, {0.11f, 0.036f}, {0.135f, 0.026f}})
          .In(Glowing(0xfff0b0))
          .Stained(0xc05a10,
                   [](const Vertex& vertex) { return std::abs(vertex.at.y - 0.088f) * 22; });
  return tin.In(kSignalRed) + glass +
         (Ring(0.04f, 0.0025f, 18).At(0, 0.19f, 0) +
          Ring(0.044f, 0.002f).Turned(75, 0, 0).At(0, 0.09f, 0))
             .In(kIron);
}

/// What the hero keeps at hand on the parapet, clear of the lanes that the dead come by.
Shape Oddments() {
  Shape cases;
  for (int i = 0; i < 6; ++i) {
    // The bags' crowns rise 0.012 above kParapetTop, which is why the cases are raised by that
    // much; the lantern and the tin are sunk a little instead.
    cases += Rod(kZ * -0.018f, kZ * 0.018f, 0.006f, {.sides = 6})
                 .Turned(0, 170 * Jitter(i), 0)
                 .At(0.2f + 0.3f * Jitter(i + 20), kParapetTop + 0.012f,
                     kParapetZ + 0.03f * Jitter(i + 40));
  }
  return cases.In(kBrass) + Lantern().Scaled(0.8f).At(0.67f, kParapetTop - 0.02f, kParapetZ) +
         AmmunitionTin().Turned(0, -70, 3).At(-0.98f, kParapetTop - 0.01f, kParapetZ);
}

Shape Deck() {
  constexpr int kPlanks = 25;
  // Twenty-five planks over 7.5 m gives 0.3 each, 0.015 of it a gap. They are centred 0.03 below
  // kDeckHeight and 0.06 thick, so their tops are level with it.
  constexpr float kPlank = (kFront - kRear) / kPlanks;
  Shape deck;
  for (int i = 0; i < kPlanks; ++i) {
    const Shape plank = Slab(Oblong(kPlank - 0.015f, 0.06f), 2 * kHalfWidth - 0.1f);
    deck += plank.In(Timber(0x6a5640))
                .Shaded(1 + 0.2f * Jitter(i))
                .At(0, kDeckHeight - 0.03f, kRear + kPlank * (static_cast<float>(i) + 0.5f));
  }
  return deck;
}

Shape Bulwarks() {
  const Shape rear =
      Plating(4, {2 * kHalfWidth, 0.55f}).Turned(-16, 180, 0).At(0, 1.08f, kRear + 0.14f);
  // The low plates end at z = 2.15 and the high ones begin at 2.9. The ladder stands in that gap,
  // at 2.53, so move them together.
  const Shape sides = OnSides(Plating(4, {3.6f, 0.6f}), kHalfWidth, 1.1f, kRear + 1.85f) +
                      OnSides(Plating(3, {3.1f, 0.95f}), kHalfWidth, 1.28f, kFront - 1.55f);
  const Shape front = Plating(3, {2 * kHalfWidth, 0.95f}).At(0, 1.28f, kFront - 0.03f);
  // Aimed backward and slightly down before being repeated, so the row still runs straight across,
  // from x = -1.32 to 1.32.
  const Shape spikes = Spindle({{0, 0.045f}, {0.42f, 0}}, {.sides = 5})
                           .Facing({0, -0.15f, -1})
                           .Repeated(7, kX * 0.44f)
                           .At(-1.32f, 0.98f, kRear + 0.1f);
  const Shape rail = Tube({{0, 1.7f, 3}, {0, 2, 3.1f}, {0, 2, 5.8f}, {0, 1.7f, 5.9f}}, 0.022f,
                          {.sides = 5, .round = 0.12f})
                         .At(kHalfWidth, 0, 0)
                         .Paired();
  return Camouflaged(rear + sides + front) + spikes.In(kSteel) + rail.In(kIron) +
         OnSides(Emblem(), kHalfWidth + 0.036f, 1.3f, 4.45f) +
         OnSides(Ladder(0.7f), kHalfWidth + 0.02f, 0.15f, 2.53f) +
         Lamp(0.09f, 0xff3018).Turned(0, 180, 0).At(1.1f, 1.14f, kRear + 0.07f).Paired();
}

Shape Supplies() {
  // The third tin lies across the other two, just above their lids at 0.165. Everything here is
  // placed from the deck and raised by kDeckHeight at the end.
  const Shape tins = AmmunitionTin().Repeated(2, kX * 0.17f) +
                     AmmunitionTin().Turned(0, 80, 0).At(0.08f, 0.17f, 0);
  return (tins.At(0.75f, 0, -0.45f) + Crate().Scaled(0.7f).Turned(0, 8, 0).At(1.05f, 0, 5.45f) +
          PetrolBarrel().At(-1.1f, 0, 5.5f))
      .At(0, kDeckHeight, 0);
}

}  // namespace

void AddRearWagon(Assembly& train, RunningGear& gear) {
  // In several meshes, so that little but the parapet is drawn while the player looks down the
  // line.
  train.BeginMesh("Parapet");
  train.Add(Parapet() + Oddments());
  train.BeginMesh("LeftFlank");
  train.Add(Flank(-1));
  train.BeginMesh("RightFlank");
  train.Add(Flank(1));
  train.BeginMesh("Bulwarks");
  train.Add(Bulwarks());
  train.BeginMesh("Supplies");
  // The parapet's lower courses go here and not in its own mesh, which keeps that mesh to what is
  // in view.
  train.Add(Footing() + Supplies());
  train.BeginMesh("RearWagon");
  train.Add(Deck() + Underframe(kRear, kFront));
  gear.AddBogie(kRear + 1.4f);
  gear.AddBogie(kFront - 1.4f);

  // Turns a point to face -z, over the parapet and down the line.
  constexpr vec3 kRearward{0, 180, 0};
  train.AddPoint("Player", {0, kDeckHeight, 0}, Assembly::kRoot, kRearward);
  train.AddPoint("Eye", {0, 2, 0.6f}, Assembly::kRoot, kRearward);
  train.AddPoint("Hero", {0, kDeckHeight, 0.4f}, Assembly::kRoot, kRearward);
  train.AddPoint("Cargo", {0, kDeckHeight, 3.8f});
}

}  // namespace art::props
