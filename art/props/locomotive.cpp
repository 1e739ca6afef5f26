/*
 * Builds the steam engine at the head of the train, in two halves. The body is one still shape,
 * put together from its parts and then moved to its place in the train. The wheels and rods go
 * through the running gear as bones with tracks. Every rod's track is worked out from the position
 * of the crank pin at a given time, which uses the same speed and radius as the driving wheels, so
 * rods and wheels stay together without sharing any state.
 */
#include "art/props/train.h"

namespace art::props {
namespace {

using namespace shapes;
using engine::Pose;
using glm::vec3;

/// The engine is drawn from the back of its cab, which lies here in the train.
constexpr vec3 kPlace{0, 0, 20.6f};
constexpr float kBoilerY = 2.45f, kBoilerRadius = 0.88f, kSmokeboxEnd = 9;
// The chimney is drawn downwards from its mouth, so this one place serves both for the shape and
// for the point "Chimney".
constexpr vec3 kChimneyTop{0, 4.35f, 8.1f};
constexpr float kFootplate = 1.62f;

// Twice a wagon's wheel, so that a driver makes exactly one turn in the "Roll" loop. Another ratio
// could make wheels and rods jump when the loop starts again.
constexpr float kDriverRadius = 2 * kWagonWheelRadius, kFirstDriver = 2.5f, kDriverPitch = 1.65f;
constexpr int kDrivers = 3;
constexpr float kCrank = 0.32f, kConnectingRod = 2.7f, kCylinderZ = 8.2f;

Shape Boiler() {
  const Shape barrel = Spindle(
      {{2, kBoilerRadius}, {3.8f, kBoilerRadius}, {5.6f, kBoilerRadius}, {7.3f, kBoilerRadius}},
      {.sides = 18});
  const Shape bands =
      Spindle({{0, 0.88f}, {0.01f, 0.91f}, {0.09f, 0.91f}, {0.1f, 0.88f}}, {.sides = 18})
          .Repeated(4, kZ * 1.3f)
          .At(0, 0, 3.3f);
  const Shape smokebox = Spindle({{7.3f, 0.85f},
                                  {7.3f, 0.95f},
                                  {kSmokeboxEnd, 0.95f},
                                  {kSmokeboxEnd, 0.78f},
                                  {9.2f, 0.5f},
                                  {9.28f, 0}},
                                 {.sides = 18, .bevel = 0.03f});
  const Shape door = Rivet(0.035f).At(0, 0.86f, kSmokeboxEnd).Around(18, kZ).In(kSteel) +
                     Emblem().Scaled(1.35f).At(0, 0, 9.3f);
  const Shape rails =
      Tube({{0.8f, 0.55f, 2.4f}, {0.86f, 0.55f, 8.8f}}, 0.022f, {.sides = 4}).Paired().In(kBrass);
  const Shape pipes =
      Tube({{0.3f, 1, 5.9f}, {0.85f, 0.5f, 6.1f}, {1, -0.2f, 6.6f}, {1.1f, -0.9f, 7.6f}}, 0.05f,
           {.round = 0.4f})
          .Paired()
          .In(kCopper);
  return (Camouflaged(barrel) + bands.In(kBrass) + smokebox.In(kSoot) + door + rails + pipes)
      .At(0, kBoilerY, 0);
}

Shape Mountings() {
  const Shape chimney = Lathe({{-1.15f, 0.44f},
                               {-0.95f, 0.27f},
                               {-0.5f, 0.27f},
                               {-0.2f, 0.48f},
                               {0, 0.42f},
                               {0, 0.3f},
                               {-0.4f, 0}},
                              {.sides = 14, .bevel = 0.02f});
  const Shape band = Lathe({{-0.62f, 0.285f}, {-0.52f, 0.285f}}, {.sides = 14}).In(kSignalRed);
  const Shape dome =
      Lathe({{0, 0.55f}, {0.2f, 0.42f}, {0.7f, 0.42f, 0.3f}, {0.72f, 0}}).At(0, 3.15f, 5.9f);
  const Shape whistle =
      Lathe({{0, 0.03f}, {0.3f, 0.03f}, {0.3f, 0.07f}, {0.55f, 0.07f}, {0.62f, 0}}, {.sides = 8})
          .At(0.2f, 3.3f, 3.1f);
  return (chimney.In(kSoot) + band).At(kChimneyTop) +
         Camouflaged(dome + dome.At(0, -0.12f, -1.6f)) + whistle.In(kBrass) +
         Lamp(0.27f, 0xfff0c0).At(0, 3.62f, 8.95f) +
         Lamp(0.13f, 0xfff0c0).At(1.05f, 1.8f, 9.45f).Paired();
}

Shape Cab() {
  const Shape shell =
      Prism({{-1.5f, 1}, {1.5f, 1}, {1.5f, 2.75f}, {1.1f, 3.6f}, {-1.1f, 3.6f}, {-1.5f, 2.75f}}, 0,
            2.4f, 0.03f)
          .Divided(1.4f);
  const Shape roof =
      Prism({{-1.25f, 3.52f}, {1.25f, 3.52f}, {0.6f, 3.85f, 0.4f}, {-0.6f, 3.85f, 0.4f}}, -0.5f,
            2.6f, 0.03f);
  // The upper plates follow the slope of the shell, which goes from (1.5, 2.75) to (1.1, 3.6):
  // atan(0.4 / 0.85) is about 25 degrees, and the middle is near (1.3, 3.17). Reshape one and the
  // other must follow.
  const Shape plates = OnSides(Plating(2, {2.4f, 1.2f}), 1.52f, 2.15f, 1.2f) +
                       OnSides(Plating(2, {2.4f, 0.92f}), 1.32f, 3.17f, 1.2f, 25);
  const Shape firelight = Decal(Oblong(0.36f, 0.07f)).At(0, 0, 0.05f).In(Glowing(0xff9030));
  return Camouflaged(shell + plates) + roof.In(kSoot) +
         OnSides((Loophole() + firelight).Scaled(1.5f).At(0.6f, 0, 0).Paired(), 1.35f, 3.15f, 1.2f,
                 25) +
         (Loophole() + firelight).At(0.98f, 3.05f, 2.42f).Paired() +
         OnSides(Emblem().Scaled(1.7f), 1.57f, 2.15f, 1.2f) +
         OnSides(Ladder(1.3f), 1.56f, 0.25f, 0.4f);
}

/// The footplate with the armour that leans from it on to the boiler, and the cylinders under it.
Shape Frames() {
  const Shape footplate =
      Block({-1.5f, kFootplate - 0.08f, 2.4f}, {1.5f, kFootplate, 9.6f}, 0.02f).In(kSignalRed);
  // Half the plates' height, leaning by 32 degrees, reaches 0.475 * cos(32) = 0.40 down, which
  // sets the lower edge on the footplate.
  const Shape apron = OnSides(Plating(5, {5, 0.95f}), 1.2f, kFootplate + 0.4f, 4.9f, 32);
  const Shape deflector =
      Slab({{7.5f, kFootplate}, {9.5f, kFootplate}, {9.3f, 2.9f, 0.3f}, {7.9f, 2.9f, 0.3f}}, 0.05f,
           0.015f)
          .At(1.3f, 0, 0)
          .Paired();
  const Shape cylinder =
      Rod({0, 0, -0.55f}, {0, 0, 0.55f}, 0.36f, {.sides = 12, .bevel = 0.04f}).In(kSoot) +
      Box({0.55f, 0.5f, 0.95f}, 0.06f).At(0, 0.52f, 0).In(kSoot) +
      Spindle({{0.55f, 0.27f}, {0.62f, 0.24f}, {0.66f, 0}}).In(kBrass) +
      Block({-0.04f, 0.1f, -1.9f}, {0.04f, 0.15f, -0.5f}).Paired(kY).In(kSteel);
  return footplate + Camouflaged(apron + deflector) +
         cylinder.At(1.12f, kDriverRadius, kCylinderZ).Paired() +
         Block({-0.6f, 0.5f, -0.5f}, {0.6f, kFootplate, 9.6f}).In(kSoot);
}

/// A wedge with teeth, to clear the line of whatever walks on it.
Shape Plough() {
  // Turned by 44 degrees, half the width covers 1.075 * cos(44) = 0.773 of x. Set 0.77 out, the
  // two halves just meet in the middle.
  constexpr glm::vec2 kBlade{2.15f, 1.45f};
  const Shape stripes = Decal({{0, 0}, {0.2f, 0}, {0.48f, 0.36f}, {0.28f, 0.36f}})
                            .Repeated(4, kX * 0.45f)
                            .At(-0.92f, 0.2f, 0.04f);
  const Shape teeth = Prism({{-0.17f, 0}, {0, 0.5f}, {0.17f, 0}}, 0, 0.07f, 0.015f)
                          .Repeated(5, kX * 0.41f)
                          .At(-0.82f, -0.66f, 0.02f);
  const Shape blade = Plating(1, kBlade).In(kSignalRed) + (stripes + teeth).In(kStencil);
  // Leaning the blade back would open the seam between the two, so it is sheared back instead.
  const Shape wedge = blade.Turned(0, 44, 0).At(0.77f, 0.85f, 0).Paired();
  // The shift depends on y alone and leaves x as it is, so the seam at x = 0 stays closed.
  return wedge.Bent([](vec3 p) { return p + kZ * (10.75f - 0.62f * p.y); });
}

/// Where the crank pin is, from the axle, once the wheels have rolled for `time`.
vec3 CrankPin(float time) {
  const float angle = time * RunningGear::kSpeed / kDriverRadius;
  // At time 0 the pin is straight below the axle, where AddDrive draws it on the wheel. It then
  // moves back and up, as the bottom of a wheel rolling towards +z does.
  return -kCrank * vec3(0, std::cos(angle), std::sin(angle));
}

/// How far ahead of the driven axle the crosshead is.
float CrossheadReach(float time) {
  const vec3 pin = CrankPin(time);
  // The crosshead slides at the height of the axle, so the rod is the long side of a right
  // triangle. At time 0 it reaches sqrt(7.29 - 0.1024) = 2.68. The rod must be longer than the
  // crank, or the root fails.
  return pin.z + std::sqrt(kConnectingRod * kConnectingRod - pin.y * pin.y);
}

void AddDrive(RunningGear& gear) {
  const Shape weight =
      Prism({{-0.5f, 0.42f}, {0.5f, 0.42f}, {0.25f, 0.64f}, {-0.25f, 0.64f}}, -0.04f, 0.07f);
  const Shape wheel = SpokedWheel(kDriverRadius, 14, kSignalRed) + weight.In(kSignalRed) +
                      Rod({0, -kCrank, 0}, {0, -kCrank, 0.2f}, 0.1f).In(kSignalRed);
  for (float i = 0; i < kDrivers; ++i)
    gear.AddAxle(kPlace.z + kFirstDriver + i * kDriverPitch, kDriverRadius, wheel);

  const vec3 axle = kPlace + vec3(0, kDriverRadius, kFirstDriver + kDriverPitch);
  // Where the rods are drawn, at time 0. The tracks below give the change from here, which is why
  // each subtracts its own value at 0.
  const vec3 pin = axle + CrankPin(0), crosshead = axle + kZ * CrossheadReach(0);
  const Shape boss = Rod(kX * -0.05f, kX * 0.05f, 0.12f).In(kBrass);
  auto outside = [](const Shape& shape, float x) { return shape.In(kSteel).At(x, 0, 0).Paired(); };
  // The pin's path without any turning: the coupling rod joins equal cranks and so stays level.
  const Track orbit = [](float time) { return Pose{CrankPin(time) - CrankPin(0)}; };
  // The rod is drawn already sloping by asin(-0.32 / 2.7), or -6.8 degrees. With the pin at the
  // top the slope is 6.8, so the bone has turned by 13.6.
  const Track tilt = [](float time) {
    auto slope = [](float when) {
      return glm::degrees(std::asin(CrankPin(when).y / kConnectingRod));
    };
    return Pose{.rotation = engine::Euler(kX * (slope(time) - slope(0)))};
  };
  const Shape coupling = Box({0.05f, 0.12f, 2 * kDriverPitch}, 0.015f) +
                         boss.Repeated(kDrivers, kZ * kDriverPitch).At(0, 0, -kDriverPitch);
  gear.AddLink("CouplingRods", pin, outside(coupling.At(pin), 0.96f), orbit);
  gear.AddLink("ConnectingRods", pin,
               outside(Beam(pin, crosshead, {0.06f, 0.13f}, 0.015f) + boss.At(pin), 1.08f),
               Both(orbit, tilt));
  // The crosshead moves between 2.38 and 3.02 ahead of the axle, at z from 6.53 to 7.17. Its rod
  // is 1.4 long and so ends at 7.93 or beyond, still inside the cylinder, which starts at 7.65. A
  // longer crank or shorter rod could pull it out.
  gear.AddLink(
      "Pistons", crosshead,
      outside((Box({0.16f, 0.22f, 0.3f}, 0.03f) + Rod(vec3(0), kZ * 1.4f, 0.04f)).At(crosshead),
              1.12f),
      [](float time) { return Pose{kZ * (CrossheadReach(time) - CrossheadReach(0))}; });
}

}  // namespace

// `gear` must have been made for this same `train`, since the wheels and rods reach it through the
// gear. The motions are not added here: the caller does that once every vehicle has its axles.
void AddEngine(Assembly& train, RunningGear& gear) {
  train.BeginMesh("Engine");
  train.Add((Boiler() + Mountings() + Cab() + Frames() + Plough()).At(kPlace));
  AddDrive(gear);
  for (const float z : {0.8f, 7.3f, 9.1f}) {
    gear.AddAxle(kPlace.z + z, kWagonWheelRadius, SpokedWheel(kWagonWheelRadius, 8, kSignalRed));
  }
  train.AddPoint("Chimney", kPlace + kChimneyTop);
  train.AddPoint("Headlamp", kPlace + vec3(0, 3.62f, 9.2f));
  // The turns point the +z of these two outwards, away from the cylinders on either side.
  train.AddPoint("SteamLeft", kPlace + vec3(-1.4f, 0.5f, kCylinderZ), Assembly::kRoot, {0, -90, 0});
  train.AddPoint("SteamRight", kPlace + vec3(1.4f, 0.5f, kCylinderZ), Assembly::kRoot, {0, 90, 0});
}

}  // namespace art::props
