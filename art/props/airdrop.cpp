/*
 * Builds the pieces of an airdrop: a transport, its propeller, a parachute and whatever box hangs
 * below it. The propeller is a bare shape about its own hub, and the plane has a point in front of
 * its cowling to hang it on. Parachute and box are separate models that join at a point on the
 * box. Both get their states from the same helper, with the same names and period, so they keep
 * time when started together.
 */
#include "art/props/airdrop.h"

#include "art/props/ironwork.h"

namespace art::props {

using namespace shapes;
using glm::vec3;

namespace {

// This is both the length of the loop and the period of each sway in it, so the last frame runs
// into the first without a jump.
constexpr float kSwingPeriod = 2.4f;

/// Reaching along +x from the origin.
Shape Wing(float span, float chord) {
  // `out` is a share of the span and `share` a share of the chord, which scales the thickness too.
  // For the main wing rib(0.6f, 0.84f) lies 4.2 out, 2.1 wide, from -0.105 to 0.168.
  auto rib = [&](float out, float share) {
    return Section{span * out, -0.05f * chord * share, 0.08f * chord * share, chord * share};
  };
  return Loft({rib(0, 1), rib(0.3f, 0.97f), rib(0.6f, 0.84f), rib(0.88f, 0.66f), rib(0.97f, 0.45f),
               rib(1, 0.15f)},
              0, 10)
      .Turned(0, 90, 0);
}

Shape Roundel(float radius) {
  return Decal(Circle(radius, 14)).In(kStencil) +
         Decal(Circle(radius * 0.85f, 4)).At(0, 0, 0.02f).In(kSignalRed);
}

void AddSwing(Assembly& assembly, Track swing, const char* bone) {
  assembly.AddMotion({.name = "Empty", .loops = true, .framesPerSecond = 1});
  assembly.AddMotion({.name = "Anim",
                      .duration = kSwingPeriod,
                      .loops = true,
                      .fadeIn = 0.5f,
                      .framesPerSecond = 10,
                      .tracks = {{bone, std::move(swing)}}});
}

}  // namespace

engine::Model Plane() {
  const Shape fuselage = Loft({{-6.2f, 0.3f, 0.55f, 0.15f},
                               {-4, -0.2f, 0.7f, 0.8f},
                               {-1.5f, -0.8f, 0.9f, 1.5f},
                               {1, -0.95f, 1, 1.7f},
                               {2.2f, -0.9f, 0.95f, 1.65f},
                               {3, -0.8f, 0.5f, 1.45f},
                               {3.9f, -0.65f, 0.45f, 1.15f}},
                              0.25f, 14);
  const Shape wings = Wing(7, 2.5f).Turned(0, 0, 3).At(0, 0.85f, 0.9f).Paired() +
                      Wing(2.3f, 1.3f).At(0, 0.5f, -5.3f).Paired();
  const Shape fin =
      Slab({{-6.4f, 0.4f}, {-6.3f, 2.3f, 0.6f}, {-5.4f, 2.3f, 0.6f}, {-4.2f, 0.5f}}, 0.12f, 0.04f);
  const Shape airframe =
      Camouflaged(fuselage + wings + fin).Stained(0x9fb4bc, [](const Vertex& vertex) {
        // Positive only where the normal points down by more than 0.24, and 1 from 0.64 on, so the
        // pale stain keeps to the undersides.
        return -2.5f * vertex.normal.y - 0.6f;
      });
  const Shape cowling =
      Spindle({{3.6f, 0.6f}, {3.7f, 0.75f}, {4.5f, 0.75f, 0.25f}, {4.6f, 0.52f}}, {.sides = 14})
          .In(kSignalRed) +
      (Decal(Circle(0.6f)).At(0, 0, 4.4f).In(kHollow) +
       Rod({0, 0, 4.45f}, {0, 0.5f, 4.45f}, 0.1f, {.sides = 5}).Around(7, kZ).In(kSteel));
  constexpr Finish kGlass = Metal(0x24384a, 1);
  const Shape glazing =
      Loft({{1.9f, 0.2f, 1.02f, 1.5f}, {2.5f, 0.2f, 0.98f, 1.45f}, {3.2f, 0.1f, 0.52f, 1.1f}}, 0.5f)
          .In(kGlass) +
      OnSides(Decal(Circle(0.17f, 8)).Repeated(3, kX * 0.6f).In(kGlass), 0.85f, 0.15f, 1.2f);
  const Shape gear = Beam({0.7f, -0.7f, 1.3f}, {4, 0.95f, 1}, {0.2f, 0.06f}) +
                     Beam({0.5f, -0.7f, 2}, {1.3f, -1.7f, 2.1f}, {0.25f, 0.08f}) +
                     Ring(0.3f, 0.15f, 10).Turned(0, 90, 0).At(1.4f, -1.75f, 2.1f) +
                     Rod({1.3f, -1.75f, 2.1f}, {1.5f, -1.75f, 2.1f}, 0.22f).In(kArmour);
  // The roundels lie level under wings that rise by 3 degrees. At their inner edge, x = 4.35, the
  // wing's underside is at about 0.975, so 0.97 just clears it.
  const Shape marks = Roundel(0.65f).Facing(-kY).At(5, 0.97f, 0.9f).Paired() +
                      OnSides(Roundel(0.45f), 0.08f, 1.5f, -5.65f);

  Assembly plane({.reach = 1, .rays = 16});
  plane.Add(airframe + cowling.At(0, -0.1f, 0) + glazing + gear.Paired().In(kSoot) + marks);
  // Lowered by 0.1 like the cowling above; the two must move together.
  plane.AddPoint("Propeller", {0, -0.1f, 4.7f});
  return plane.Build();
}

Shape Propeller() {
  // The sections at 1.25 and 1.3 are close together because the stain changes at 1.27, between
  // them, which keeps the edge of the painted tip sharp.
  const Shape blade =
      Loft({{0.1f, -0.05f, 0.05f, 0.1f},
            {0.6f, -0.03f, 0.03f, 0.3f},
            {1.25f, -0.02f, 0.02f, 0.24f},
            {1.3f, -0.02f, 0.02f, 0.22f},
            {1.55f, -0.01f, 0.01f, 0.08f}},
           0, 6)
          .In(kSoot)
          .Stained(0xe8c030, [](const Vertex& vertex) { return vertex.at.z > 1.27f ? 1.f : 0.f; });
  return blade.Turned(0, 0, 22).Turned(-90, 0, 0).Around(3, kZ) +
         Spindle({{-0.2f, 0.22f}, {0.1f, 0.22f}, {0.3f, 0.13f}, {0.42f, 0}}).In(kSteel);
}

engine::Model Parachute() {
  constexpr int kGores = 12;
  constexpr float kRadius = 2.1f, kHem = 3.1f, kGore = 360.f / kGores;
  // Each gore bellies out between the lines at its edges.
  const Shape gore =
      Lathe({{kHem, kRadius}, {3.6f, 2.1f}, {4.2f, 1.7f}, {4.65f, 1}, {4.8f, 0.2f}},
            {.sides = 3, .arc = kGore})
          .Bent([](vec3 p) {
            // The cosine is 1 in the middle of the gore and cos(90 degrees) = 0 at its edges, 15
            // degrees to either side. The edges stay where they were, so neighbouring gores still
            // meet and the lines still reach the hem.
            const float belly = std::cos(std::atan2(p.x, -p.z) * kGores / 2);
            return p * vec3(1 + 0.06f * belly, 1 + 0.035f * belly, 1 + 0.06f * belly);
          });
  const Shape pair = gore.In({0xeee6d0, 0.1f, 0.25f, 0.3f}) +
                     gore.Turned(0, kGore, 0).In({0xc8402a, 0.1f, 0.25f, 0.3f});
  const Shape line = Tube({vec3(0), {0, kHem, -kRadius}}, 0.014f, {.sides = 3})
                         .Turned(0, kGore / 2, 0)
                         .In(Matte(0xd8d0b8));

  Assembly parachute({.rays = 0});
  parachute.Add(pair.Around(kGores / 2, kY).TwoSided() + line.Around(kGores, kY));
  AddSwing(parachute,
           Both(Swaying(vec3(0), kZ * 7.f, kSwingPeriod),
                Swaying(vec3(0), kX * 4.f, kSwingPeriod, 0.25f)),
           Assembly::kRoot);
  return parachute.Build();
}

engine::Model Slung(const Shape& box) {
  Assembly slung({.reach = 0.2f});
  // The bone turns about the very place where the parachute is attached, so that joint stays still
  // while the box swings. `box` has to be drawn with its shackle at y = 1.
  slung.AddBone("Box", kY);
  slung.Add(box, "Box");
  slung.AddPoint("Parachute", kY);
  AddSwing(slung, Swaying(vec3(0), {0, 12, 10}, kSwingPeriod, -0.1f), "Box");
  return slung.Build();
}

}  // namespace art::props
