/*
 * Builds the barrels, crate, tin and drop boxes, each standing on y = 0. Drum and DropCase make
 * the common bodies, and the public functions mostly choose paint and a sign for them. Signs are
 * flat decals facing +z, which OnWalls or Drum sets on all four sides. Layers of a decal are kept
 * apart by a few millimetres in z, so that they don't share a plane; keep that order when adding
 * one.
 */
#include "art/props/stores.h"

#include "art/props/ironwork.h"

namespace art::props {

using namespace shapes;
using glm::vec3;

namespace {

constexpr float kBarrelRadius = 0.31f;
constexpr int kBarrelSides = 16;
constexpr Finish kWarningYellow{0xf0c020, 0.2f, 0.25f, 0.4f};

/// An oil drum with a band round its middle, and `sign` on four sides.
Shape Drum(const Finish& paint, const Finish& band, const Shape& sign) {
  // Being constexpr, it can be read in the lambda below without a capture.
  constexpr float r = kBarrelRadius;
  auto turned = [](const Outline& profile) {
    return Lathe(profile, {.sides = kBarrelSides, .bevel = 0.008f});
  };
  // Profiles are pairs of height and radius. The drum is turned in three pieces, parted at 0.31
  // and 0.64, so that the band can have its own finish without overlapping the paint.
  const Shape foot = turned({{0, 0},
                             {0, r + 0.015f},
                             {0.035f, r + 0.015f},
                             {0.035f, r},
                             {0.26f, r},
                             {0.285f, r + 0.022f},
                             {0.31f, r}});
  const Shape head = turned({{0.64f, r},
                             {0.665f, r + 0.022f},
                             {0.69f, r},
                             {0.915f, r},
                             {0.915f, r + 0.015f},
                             {0.95f, r + 0.015f},
                             {0.95f, r - 0.012f},
                             {0.92f, r - 0.012f},
                             {0.92f, 0}});
  const Shape bung = Rod({0.17f, 0.92f, 0}, {0.17f, 0.96f, 0}, 0.045f, {.sides = 6}).In(kSteel);
  // Rolls the flat sign round the drum. It is divided first, because only vertices are moved and a
  // wide face would otherwise stay flat. Taking x / r as the angle keeps widths nearly true: x =
  // 0.11 turns about 20 degrees, to x = 0.111, z = 0.299. Adding p.z to the radius keeps the
  // sign's layers in order.
  const Shape wrapped = sign.Divided(0.13f).Bent([](vec3 p) {
    const float out = r + 0.009f + p.z;
    return vec3(out * std::sin(p.x / r), p.y + 0.475f, out * std::cos(p.x / r));
  });
  // The rust goes on the paint and the band, but not on the bung or the sign.
  return ((foot + head).In(paint) + turned({{0.31f, r}, {0.64f, r}}).In(band))
             .Mottled(0x4a2a18, {0.12f, 0.4f, 0.12f}, 0.35f) +
         bung + wrapped.Around(4, kY);
}

/// Lays something that faces +z on the four sides of a box that is `size` across.
Shape OnWalls(const Shape& detail, float size, float y) {
  return detail.At(0, y, size / 2).Around(4, kY);
}

/// A strapped case with a shackle on top.
Shape DropCase(const Finish& paint, const Shape& sign) {
  const Shape body = Block({-0.48f, 0.08f, -0.48f}, {0.48f, 0.68f, 0.48f}, 0.03f) +
                     Block({-0.5f, 0.66f, -0.5f}, {0.5f, 0.82f, 0.5f}, 0.04f);
  // These reach 0.01 beyond the lid on every side they cross, so they lie over it.
  const Shape straps =
      Block({0.28f, 0.06f, -0.51f}, {0.36f, 0.83f, 0.51f}).Paired().In(Matte(0x4a402c));
  // One leg, mirrored in x and then in z, makes four that meet under the shackle.
  const Shape slings = Tube({{0.32f, 0.82f, 0.4f}, {0, 0.97f, 0}}, 0.018f, {.sides = 4})
                           .Paired()
                           .Paired(kZ)
                           .In(Matte(0x4a402c));
  const Shape skids =
      Block({0.25f, 0, -0.52f}, {0.42f, 0.08f, 0.52f}, 0.01f).Paired().In(Timber(0x9a7848));
  // A size of 0.975 puts the sign 0.0075 in front of the 0.96 body, halfway up it.
  return body.In(paint) + straps + slings + skids +
         Ring(0.05f, 0.015f, 8).At(0, 0.98f, 0).In(kSteel) + OnWalls(sign, 0.975f, 0.38f);
}

}  // namespace

Shape PetrolBarrel() {
  const Shape flame = Decal({{-0.04f, -0.13f},
                             {-0.11f, -0.06f},
                             {-0.09f, 0.06f},
                             {-0.05f, 0.01f},
                             {0, 0.15f},
                             {0.05f, 0.03f},
                             {0.085f, 0.07f},
                             {0.11f, -0.06f},
                             {0.04f, -0.13f}});
  // Set forward of the flame so that it shows on top.
  const Shape core =
      Decal({{0, -0.12f}, {-0.045f, -0.07f}, {0, 0.01f}, {0.045f, -0.07f}}).At(0, 0, 0.006f);
  return Drum({0xc42c18, 0.45f, 0.12f, 0.6f, 0.5f}, Paint(0xe8dcc0),
              flame.In(Paint(0xc42410)) + core.In(kWarningYellow));
}

Shape AcidBarrel() {
  constexpr Finish kAcid = Glowing(0x9cff30, 0.9f);
  // One tilted bar and its mirror image make the cross.
  const Shape bones = Decal(Oblong(0.3f, 0.03f)).Turned(0, 0, 24).Paired().At(0, -0.075f, 0);
  const Shape skull = Decal({{-0.04f, -0.04f},
                             {-0.05f, 0},
                             {-0.085f, 0.03f},
                             {-0.075f, 0.11f},
                             {0, 0.145f},
                             {0.075f, 0.11f},
                             {0.085f, 0.03f},
                             {0.05f, 0},
                             {0.04f, -0.04f}});
  // The same yellow as the band behind, so the eyes look like holes through the skull.
  const Shape eyes =
      Decal(Circle(0.025f, 6)).At(0.036f, 0.055f, 0.008f).Paired().In(kWarningYellow);
  // The pool lies just above the lid, at 0.92, and below the rim, at 0.95.
  Shape spill = Decal(Circle(0.25f)).Facing(kY).At(0, 0.93f, 0);
  for (int i = 0; i < 7; ++i) {
    // Climbs over the rim and down the wall, ending at a different height for each run. Seven
    // steps of 51 degrees come to 357, so the runs go once round without doubling up.
    const Shape run = Tube({{0, 0.955f, 0.28f},
                            {0, 0.95f, 0.33f},
                            {0, 0.89f, 0.312f},
                            {0, 0.78f + 0.09f * Jitter(i), 0.31f}},
                           0.022f, {.sides = 4, .taper = 0.55f});
    spill += run.Turned(0, 51.f * static_cast<float>(i) + 18 * Jitter(i + 9), 0);
  }
  return Drum({0x3f7a2c, 0.45f, 0.1f, 0.6f, 0.5f}, kWarningYellow,
              (bones + skull).In(kHollow) + eyes) +
         spill.In(kAcid);
}

Shape Crate() {
  constexpr float kSize = 0.9f;
  Shape side;
  for (int i = 0; i < 4; ++i) {
    // The boards' faces end up at z = -0.025, behind the crate's outer face, which leaves the
    // battens standing proud. The mark at -0.018 is then 7 mm in front of the boards.
    side += Box({0.8f, 0.19f, 0.03f})
                .In(Timber(0xc09050))
                .Shaded(1 + 0.14f * Jitter(i + 3))
                .At(0, 0.2f * static_cast<float>(i) - 0.3f, -0.04f);
  }
  const Shape mark = Decal(Circle(0.25f, 16)).In(Paint(0x3c4a28)) +
                     Decal(Star(5, 0.22f, 0.09f)).At(0, 0, 0.005f).In(kWarningYellow);
  side += mark.At(0, 0, -0.018f);
  // Four uprights. Turned about x and about z below, they supply the other eight edges.
  const Shape batten = Box({0.11f, kSize - 0.04f, 0.11f}, 0.012f)
                           .At(0.39f, 0, 0.39f)
                           .Around(4, kY)
                           .In(Timber(0x8e6232));
  const Shape corner = Box(vec3(0.16f), 0.025f).At(vec3(0.375f)).Around(4, kY).Paired(kY).In(kIron);
  // The side also serves as the top, but there is none underneath. The dark box inside shows
  // through the gaps between boards. All of it is centred on the origin until the last At stands
  // it on the ground.
  return (OnWalls(side, kSize, 0) + side.At(0, 0, kSize / 2).Turned(-90, 0, 0) + batten +
          batten.Turned(90, 0, 0) + batten.Turned(0, 0, 90) + corner + Box(vec3(0.78f)).In(kHollow))
      .At(0, kSize / 2, 0);
}

Shape AmmunitionTin() {
  const Shape tin = Block({-0.07f, 0, -0.14f}, {0.07f, 0.14f, 0.14f}, 0.008f) +
                    Block({-0.076f, 0.135f, -0.146f}, {0.076f, 0.165f, 0.146f}, 0.008f);
  const Shape handle =
      Tube({{0, 0.165f, -0.06f}, {0.02f, 0.18f, -0.05f}, {0.02f, 0.18f, 0.05f}, {0, 0.165f, 0.06f}},
           0.005f, {.sides = 4});
  // A line with four blocks above it stands for writing; it is set 2 mm off the tin's side.
  const Shape lettering =
      Decal(Oblong(0.2f, 0.014f)) +
      Decal(Oblong(0.026f, 0.03f)).Repeated(4, kX * 0.036f).At(-0.085f, 0.036f, 0);
  return tin.In(Paint(0x535f34)) +
         (handle + Box({0.06f, 0.08f, 0.012f}, 0.004f).At(0, 0.11f, 0.148f)).In(kIron) +
         OnSides(lettering.In(Paint(0xd8b838)), 0.072f, 0.055f, 0);
}

Shape SupplyBox() { return DropCase(Paint(0x667238), Emblem().Scaled(0.55f)); }

Shape MedicalBox() {
  const Shape cross = Decal(Oblong(0.36f, 0.12f)) + Decal(Oblong(0.12f, 0.36f));
  return DropCase(Paint(0xdcd4bc), cross.In(Paint(0x2f8a44)));
}

}  // namespace art::props
