/*
 * Models the guns in a space where z runs along the barrel and y points up, and mounts them on
 * figures. Each gun starts from the common body that Stocked makes and adds its own parts with +.
 * The barrel length passed to Stocked and the reach returned with the shape are written
 * separately, so a change to one usually calls for a change to the other. Shoulder turns that
 * reach into the figure's muzzle point.
 */
#include "art/cast/people/small_arms.h"

#include "art/workshop/shapes/solids.h"

namespace art::cast {

using namespace shapes;

namespace {

// Height of the barrel's axis above the grip. Jackets, the front sight and the muzzle point follow
// it, but the scope, the pan and the bayonet have fixed heights of their own and must be moved by
// hand.
constexpr float kBore = 0.04f;
constexpr Finish kBlued = Metal(0x3c4048);

Shape OnBore(float from, float to, float radius) {
  return Rod({0, kBore, from}, {0, kBore, to}, radius, {.sides = 8, .bevel = 0.003f});
}

/// Butt, fore-end as far as `foreEnd`, action, trigger guard, and a barrel as far as `reach`.
Shape Stocked(uint32_t wood, float foreEnd, float reach) {
  // Points give z first, then y. `foreEnd` has to stay ahead of z = 0, where the outline turns
  // back under the action, or the outline would fold over itself.
  const Outline stock = {{-0.33f, -0.11f, 0.01f}, {-0.33f, 0.01f, 0.01f},  {-0.12f, 0.005f, 0.03f},
                         {-0.02f, 0.03f, 0.01f},  {foreEnd, 0.035f},       {foreEnd, 0.005f, 0.01f},
                         {0, -0.02f, 0.02f},      {-0.08f, -0.06f, 0.02f}, {-0.12f, -0.05f, 0.02f}};
  const Shape guard =
      Tube({{0, -0.02f, 0}, {0, -0.05f, 0.02f}, {0, -0.045f, 0.06f}, {0, -0.01f, 0.07f}}, 0.004f,
           {.sides = 4});
  const Shape sight = Box({0.006f, 0.03f, 0.012f}).At(0, kBore + 0.02f, reach - 0.03f);
  return Slab(stock, 0.042f, 0.008f).In(Timber(wood, 0.3f)) +
         (OnBore(-0.02f, 0.18f, 0.019f) + OnBore(0.18f, reach, 0.01f) + guard + sight).In(kBlued);
}

Shape CoolingJacket(float from, float to, float radius) {
  // A little wider than the jacket, 2.04 radii against 2, so that the dark boxes break the surface
  // on both sides. The cast drops a part pitch: from 0.18 to 0.4 gives 4.4, so 4 boxes.
  const Shape holes = Box({radius * 2.04f, 0.012f, 0.026f})
                          .Repeated(static_cast<int>((to - from) / 0.05f), {0, 0, 0.05f});
  return OnBore(from, to, radius).In(kBlued) + holes.At(0, kBore, from + 0.03f).In(kHollow);
}

}  // namespace

SmallArm Rifle() {
  // The blade ends at z = 0.92, but the reach stays 0.72, because the muzzle point belongs at the
  // end of the barrel.
  const Shape bayonet = Slab({{0.66f, 0.005f}, {0.92f, 0.02f}, {0.66f, 0.028f}}, 0.005f).In(kSteel);
  // Lowered by 0.012 so that each band, from y = 0.002 to 0.054, goes round both the barrel and
  // the wood beneath it.
  const Shape bands =
      OnBore(0.34f, 0.36f, 0.026f).Repeated(2, {0, 0, 0.17f}).At(0, -0.012f, 0).In(kSteel);
  return {Stocked(0x8a5428, 0.56f, 0.72f) + bayonet + bands, 0.72f};
}

SmallArm HuntingRifle() {
  const Shape scope = Spindle({{-0.04f, 0},
                               {-0.04f, 0.02f},
                               {0.01f, 0.014f},
                               {0.16f, 0.014f},
                               {0.22f, 0.025f},
                               {0.22f, 0}},
                              {.sides = 10})
                          .At(0, 0.09f, 0);
  const Shape mounts = Box({0.014f, 0.04f, 0.014f}).Repeated(2, {0, 0, 0.1f}).At(0, 0.065f, 0.03f);
  return {Stocked(0x5c3418, 0.42f, 0.82f) + scope.In(kBrass) + mounts.In(kBlued) +
              OnBore(0.45f, 0.56f, 0.017f).In(Matte(0xc8bc9c)),
          0.82f};
}

SmallArm StickGun() {
  const Shape magazine =
      Box({0.022f, 0.19f, 0.036f}, 0.004f).Turned(-8, 0, 0).At(0, -0.08f, 0.13f).In(kBlued);
  return {Stocked(0x9a6838, 0.1f, 0.46f) + CoolingJacket(0.18f, 0.4f, 0.019f) + magazine, 0.46f};
}

SmallArm DrumGun() {
  const Shape drum =
      Rod({0, -0.06f, 0.09f}, {0, -0.06f, 0.14f}, 0.075f, {.sides = 14, .bevel = 0.008f})
          .In(kBlued);
  return {Stocked(0x96521f, 0.26f, 0.52f) + CoolingJacket(0.18f, 0.5f, 0.021f) + drum, 0.52f};
}

SmallArm CoilGun() {
  const Shape coils =
      Ring(0.03f, 0.008f, 10).Repeated(5, {0, 0, 0.05f}).At(0, kBore, 0.3f).In(kCopper);
  const Shape glass = OnBore(0.28f, 0.54f, 0.02f) + Ball(Vec3(0.02f), 8).At(0, 0.075f, 0.1f);
  return {Stocked(0x30242c, 0.26f, 0.6f) + coils + glass.In(Glowing(0x60f0d0)), 0.6f};
}

SmallArm MachineGun() {
  const Shape pan =
      Rod({0, 0.065f, 0.14f}, {0, 0.095f, 0.14f}, 0.105f, {.sides = 16, .bevel = 0.008f})
          .In(Paint(0x4c5438));
  const Shape bipod =
      Rod({0.015f, 0.01f, 0.6f}, {0.03f, -0.02f, 0.36f}, 0.006f, {.sides = 5}).Paired();
  const Shape cone =
      Spindle({{0.68f, 0.012f}, {0.78f, 0.026f}, {0.77f, 0}}, {.sides = 8}).At(0, kBore, 0);
  // The cone carries the muzzle to 0.78, past the 0.7 where the barrel from Stocked ends, so the
  // reach is taken from the cone.
  return {Stocked(0x6c4020, 0.24f, 0.7f) + CoolingJacket(0.24f, 0.62f, 0.026f) + pan +
              (bipod + cone).In(kBlued),
          0.78f};
}

void Shoulder(Figure& figure, const SmallArm& gun) {
  // The shape and the point are offset by the same joint position, which keeps the muzzle at the
  // end of the barrel wherever the bone lies.
  const Vec3 grip = figure.skeleton.Joint("Gun");
  figure.Fit(gun.shape.At(grip), "Gun");
  figure.AddPoint("Muzzle", grip + Vec3(0, kBore, gun.reach), "Gun");
}

}  // namespace art::cast
