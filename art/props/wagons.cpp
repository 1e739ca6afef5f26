/*
 * Adds the gun wagon, the tender and the goods wagon to a train. The first two are modelled about
 * z = 0 and moved to kMiddle as a whole, in a mesh of their own; the goods wagon stays at the
 * origin and opens no mesh. Bogies are not part of the moved shape, so their positions must
 * include kMiddle. The middles and lengths leave 0.8 m between vehicles: the gun wagon spans 6.8
 * to 14.3 and the tender starts at 15.1.
 */
#include "art/props/train.h"

namespace art::props {
namespace {

using namespace shapes;
using glm::vec3;

/// Plated walls that lean in toward a roof at `top`, about z = 0.
Shape Casemate(float length, float top, int plates) {
  constexpr float kSkirt = 0.55f, kShoulder = 1.95f, kLean = 24;
  // The length of the leaning wall, measured along its face, and from it the roof's half-width.
  // With top at 2.8 the slope is 0.93 and the roof comes in by 0.38. The top must be above
  // kShoulder.
  const float slope = (top - kShoulder) / std::cos(glm::radians(kLean));
  const float roof = kHalfWidth - slope * std::sin(glm::radians(kLean)), wall = kHalfWidth - 0.02f;
  const Shape core = Prism({{-wall, 0.8f},
                            {wall, 0.8f},
                            {wall, kShoulder},
                            {roof, top},
                            {-roof, top},
                            {-wall, kShoulder}},
                           -length / 2, length / 2, 0.02f);
  return core.Divided(1.6f) +
         OnSides(Plating(plates, {length, kShoulder - kSkirt}), kHalfWidth,
                 (kShoulder + kSkirt) / 2, 0) +
         OnSides(Plating(plates, {length, slope}), (kHalfWidth + roof) / 2, (kShoulder + top) / 2,
                 0, kLean);
}

/// Standing on the origin, with its gun toward +z.
Shape Turret() {
  const Shape dome =
      Lathe({{0, 0.95f}, {0.1f, 0.95f}, {0.1f, 1.08f}, {0.75f, 0.85f}, {0.85f, 0.5f}, {0.85f, 0}},
            {.sides = 12, .bevel = 0.025f}) +
      Lathe({{0.8f, 0.34f}, {1.05f, 0.32f}, {1.12f, 0}}, {.sides = 10, .bevel = 0.02f})
          .At(0.25f, 0, -0.2f) +
      Box({0.7f, 0.5f, 0.5f}, 0.1f).At(0, 0.45f, 0.9f) +
      Rivet(0.035f).At(0, 0.2f, 1.03f).Around(24, kY);
  // The profile turns back from 2.4 to 2.1 at the end, which hollows out the muzzle.
  const Shape gun = Spindle({{0, 0.15f},
                             {0.7f, 0.14f},
                             {0.7f, 0.09f},
                             {2.1f, 0.07f},
                             {2.1f, 0.12f},
                             {2.4f, 0.12f},
                             {2.4f, 0.06f},
                             {2.1f, 0}},
                            {.sides = 10});
  // The gun is turned about its own root, which raises the muzzle 9 degrees, and only then set in
  // the dome. It is left out of the camouflage and stays iron.
  return Camouflaged(dome) + gun.Turned(-9, 0, 0).At(0, 0.45f, 1).In(kIron);
}

Shape Coal() {
  // A solid mound that closes the gaps between the lumps strewn over it.
  Shape heap = Ball({0.95f, 0.35f, 1.4f});
  for (int i = 0; i < 46; ++i) {
    const float x = Jitter(i), z = Jitter(i + 70);
    heap += Box(vec3(0.26f + 0.08f * Jitter(i + 9)))
                .Turned(90 * x, 200 * z, 70.f * static_cast<float>(i))
                .At(0.8f * x, 0.33f - 0.18f * (x * x + z * z), 1.25f * z);
  }
  return heap.In(Metal(0x1e1e22, 0.6f));
}

/// A wall of upright boards along x, about the origin.
Shape Boarding(int boards, glm::vec2 size) {
  // Boards share the width evenly, less a 0.015 gap each. Callers choose the count to keep them
  // alike: 26 over 7.2 m and 7 over 1.9 m both come to about 0.27. It must not be zero.
  const float width = size.x / static_cast<float>(boards);
  Shape wall;
  for (int i = 0; i < boards; ++i) {
    wall += Box({width - 0.015f, size.y, 0.05f})
                .In(Timber(0x84402a))
                .Shaded(1 + 0.17f * Jitter(i))
                .At(width * (static_cast<float>(i) + 0.5f) - size.x / 2, 0, 0);
  }
  return wall;
}

}  // namespace

void AddGunWagon(Assembly& train, RunningGear& gear) {
  constexpr float kMiddle = 10.55f, kLength = 7.5f, kRoof = 2.8f;
  const Shape door =
      Box({0.8f, 1.15f, 0.08f}, 0.03f).In(kArmour) +
      Ring(0.13f, 0.02f, 8).At(0, 0, 0.08f).In(kSignalRed) +
      Box({0.25f, 0.08f, 0.12f}).Repeated(2, kY * 0.7f).At(0.36f, -0.35f, 0).In(kIron);
  // Placed from the wagon's middle, not the train's. The loopholes lie on the leaning wall, so
  // their 24 degrees repeats kLean and 2.38 is the middle of the slope; change them with Casemate
  // or kRoof.
  const Shape fittings =
      OnSides(Loophole().Repeated(4, kX * 1.25f).At(-3.125f, 0, 0), 1.39f, 2.38f, -1.25f, 24) +
      OnSides(door, kHalfWidth + 0.03f, 1.3f, -3.1f) +
      OnSides(Emblem().Scaled(2.2f), kHalfWidth + 0.05f, 1.3f, 0) +
      door.Scaled(1.3f).Turned(0, 180, 0).At(0, 1.7f, -kLength / 2) +
      Lamp(0.26f, 0xfff2c8).Turned(8, 170, 0).At(0.7f, kRoof + 0.5f, -3.2f) +
      Rod({0.7f, kRoof, -3.2f}, {0.7f, kRoof + 0.3f, -3.2f}, 0.05f).In(kIron);
  const Shape aerial =
      Tube({{-0.9f, kRoof, 3.3f}, {-0.9f, 4.6f, 3.2f}}, 0.018f, {.sides = 4}).In(kIron) +
      Decal({{0, 0}, {0.8f, 0.16f}, {0, 0.36f}})
          .TwoSided()
          .Turned(0, 90, 0)
          .At(-0.9f, 4.2f, 3.2f)
          .In(kSignalRed);
  train.BeginMesh("GunWagon");
  // The large turret points mostly backward and the small one forward. Both stand at kRoof.
  train.Add((Camouflaged(Casemate(kLength, kRoof, 6)) + fittings + aerial +
             Turret().Turned(0, 205, 0).At(0, kRoof, -0.6f) +
             Turret().Scaled(0.6f).Turned(0, 40, 0).At(0, kRoof, 2.2f) +
             Underframe(-kLength / 2, kLength / 2))
                .At(0, 0, kMiddle));
  gear.AddBogie(kMiddle - 2.4f);
  gear.AddBogie(kMiddle + 2.4f);
}

void AddTender(Assembly& train, RunningGear& gear) {
  constexpr float kMiddle = 17.6f, kLength = 5, kRoof = 2.5f;
  // The negative angle flares the sides outward, against the casemate's inward lean, to hold the
  // coal.
  const Shape coaming = OnSides(Plating(3, {3.2f, 0.4f}), 1.1f, kRoof + 0.18f, 0.8f, -12) +
                        Plating(2, {2.2f, 0.4f}).Turned(0, 180, 0).At(0, kRoof + 0.18f, -0.8f);
  const Shape filler =
      Lathe({{0, 0.35f}, {0.2f, 0.35f}, {0.2f, 0.4f}, {0.28f, 0}}).At(0, kRoof, -1.7f);
  train.BeginMesh("Tender");
  train.Add((Camouflaged(Casemate(kLength, kRoof, 4) + coaming + filler) +
             Coal().At(0, kRoof + 0.15f, 0.85f) +
             OnSides(Ladder(1.6f), kHalfWidth + 0.08f, 0.35f, -1.9f) +
             Underframe(-kLength / 2, kLength / 2))
                .At(0, 0, kMiddle));
  gear.AddBogie(kMiddle - 1.35f);
  gear.AddBogie(kMiddle + 1.35f);
}

void AddGoodsWagon(Assembly& train, RunningGear& gear) {
  constexpr float kHalfLength = 3.6f, kWall = 2.1f, kMiddle = kDeckHeight + kWall / 2,
                  kEaves = kDeckHeight + kWall;
  // The doors stand 0.08 out from the walls. The dark box fits just inside the boards, so the gaps
  // between them look into blackness.
  const Shape walls = OnSides(Boarding(26, {2 * kHalfLength, kWall}), 1.45f, kMiddle, 0) +
                      Boarding(11, {2.9f, kWall}).At(0, kMiddle, kHalfLength).Paired(kZ) +
                      OnSides(Boarding(7, {1.9f, 1.95f}).Shaded(0.8f), 1.53f, kMiddle, 0) +
                      Box({2.8f, kWall, 7.1f}).At(0, kMiddle, 0).In(kHollow);
  // One half of a side, which is mirrored when it is added. The first upright, at x = 1, just
  // clears the door's edge at 0.95.
  const Shape bracing =
      Box({0.1f, kWall, 0.07f}, 0.015f).At(1, 0, 0.05f).Repeated(3, kX * 1.27f) +
      Box({0.08f, 2.35f, 0.05f}).Turned(0, 0, 31).At(1.63f, 0, 0).Repeated(2, kX * 1.27f) +
      Box({2.2f, 0.07f, 0.12f}).At(1.1f, 1, 0.05f);
  // Overhangs the end walls by 0.12.
  const Shape roof = Prism({{-1.6f, 0},
                            {1.6f, 0},
                            {1.6f, 0.06f},
                            {0.8f, 0.36f, 0.6f},
                            {-0.8f, 0.36f, 0.6f},
                            {-1.6f, 0.06f}},
                           -3.72f, 3.72f, 0.02f)
                         .At(0, kEaves, 0);
  // The emblem's 1.565 is 1 cm outside the face of the door it is painted on.
  train.Add(walls + OnSides(bracing.Paired().In(kIron), 1.49f, kMiddle, 0) +
            OnSides(Emblem().Scaled(1.3f), 1.565f, 2.1f, 0) +
            roof.Divided(1.5f).In(Paint(0x5a5c5c)).Mottled(kRust.colour, vec3(1), 0.6f) +
            Underframe(-kHalfLength, kHalfLength));
  gear.AddBogie(-2.3f);
  gear.AddBogie(2.3f);
}

}  // namespace art::props
