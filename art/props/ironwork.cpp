/*
 * Makes the paint, fittings and wheels that the vehicles of the train share, and the motion that
 * rolls them. The shapes are plain functions that can be combined freely. RunningGear keeps state:
 * each axle or link adds a bone and its shape to the train at once, but its track waits in a map.
 * AddMotions hands that map over, so it has to come after the last axle and link. The gear holds a
 * reference to the train, which must outlive it.
 */
#include "art/props/ironwork.h"

#include <fmt/format.h>

namespace art::props {

using namespace shapes;
using glm::vec3;

namespace {

constexpr float kHalfGauge = 0.75f;

}  // namespace

Shape Camouflaged(const Shape& shape) {
  return shape.In(kArmour)
      .Mottled(0x80744e, {1.8f, 1.3f, 1.5f}, 0.85f)
      .Mottled(0x2e3830, {1.3f, 1.7f, 1.1f}, 0.7f)
      .Mottled(0x6a3c20, {0.3f, 1.6f, 0.3f}, 0.3f);
}

Shape Plating(int plates, glm::vec2 size) {
  constexpr float kPitch = 0.26f, kMargin = 0.06f;
  const float width = size.x / static_cast<float>(plates);
  // The count comes from the pitch, then the rivets are spread evenly between the margins. A
  // height of 0.95 gives 3 + 1 = 4 rivets, 0.83 / 3 = 0.277 apart. Below 0.26 there would be one
  // rivet and a division by zero.
  const int rivets = static_cast<int>(size.y / kPitch) + 1;
  const Shape seam = Rivet(0.032f)
                         .In(Paint(0x7c8068))
                         .Repeated(rivets, kY * (size.y - 2 * kMargin) / float(rivets - 1));
  const Shape plate = Box({width, size.y, 0.06f}, 0.014f) +
                      seam.At(width / 2 - kMargin, kMargin - size.y / 2, 0.03f).Paired();
  // The first plate starts about the origin, so the row is moved back by half of what follows it.
  // Five plates over 5 run from 0 to 4, then from -2 to 2.
  return plate.Repeated(plates, kX * width).At((width - size.x) / 2, 0, 0);
}

Shape OnSides(const Shape& detail, float x, float y, float z, float lean) {
  // The far side is a mirror image, so a detail that is not symmetric points the same way along
  // the vehicle on both sides. A positive lean tilts the face upwards.
  return detail.Turned(-lean, 90, 0).At(x, y, z).Paired();
}

Shape Emblem() {
  Shape wing;
  for (float feather = 0; feather < 3; ++feather) {
    const float y = 0.1f - 0.075f * feather, tip = 0.5f - 0.09f * feather;
    wing += Decal({{0.17f, y - 0.055f}, {tip - 0.05f, y - 0.02f}, {tip, y + 0.04f}, {0.17f, y}});
  }
  return (wing.Paired() + Decal(Circle(0.16f, 14))).In(kStencil) +
         Decal(Circle(0.125f, 14)).At(0, 0, 0.004f).In(kSignalRed) +
         (Decal(Oblong(0.016f, 0.13f)).At(0, 0.065f, 0).Around(10, kZ) + Decal(Circle(0.04f, 10)))
             .At(0, 0, 0.008f)
             .In(kStencil);
}

Shape Loophole() {
  return Box({0.5f, 0.24f, 0.08f}, 0.025f).In(kArmour) +
         Decal(Oblong(0.38f, 0.08f)).At(0, 0, 0.045f).In(kHollow) +
         Box({0.54f, 0.03f, 0.16f}).Turned(20, 0, 0).At(0, 0.13f, 0.06f).In(kIron);
}

Shape Ladder(float height) {
  constexpr float kStep = 0.3f;
  return (Rod({0.2f, 0, 0}, {0.2f, height, 0}, 0.02f, {.sides = 4}).Paired() +
          Rod({-0.2f, 0.05f, 0}, {0.2f, 0.05f, 0}, 0.018f, {.sides = 4})
              .Repeated(static_cast<int>(height / kStep) + 1, kY * kStep))
      .In(kIron);
}

Shape Lamp(float radius, uint32_t colour) {
  const Shape body = Spindle({{-1.2f, 0}, {-1, 0.7f}, {-0.3f, 1}, {0.4f, 1}}).In(kSoot) +
                     Spindle({{0.4f, 1}, {0.4f, 1.12f}, {0.6f, 1.12f}, {0.6f, 0.9f}}).In(kBrass);
  return (body + Spindle({{0.55f, 0.92f}, {0.75f, 0.5f}, {0.8f, 0}}).In(Glowing(colour)))
      .Scaled(radius);
}

Shape Underframe(float from, float to) {
  // Everything is drawn about the middle, so that one end can be mirrored into the other, and
  // moved into place last. From 2 to 12, half is 5 and the middle goes to 7.
  const float half = (to - from) / 2;
  const Shape buffer = Spindle({{0, 0.12f},
                                {0.2f, 0.1f},
                                {0.2f, 0.06f},
                                {0.34f, 0.06f},
                                {0.34f, 0.2f},
                                {0.38f, 0.2f},
                                {0.4f, 0}},
                               {.sides = 10});
  const Shape end =
      Block({-kHalfWidth, 0.5f, -0.12f}, {kHalfWidth, 0.82f, 0}, 0.02f).In(kSignalRed) +
      buffer.At(0.88f, 0.66f, 0).Paired() +
      Ring(0.09f, 0.025f, 6).Scaled({1, 2.4f, 1}).Turned(90, 0, 0).At(0, 0.64f, 0.22f);
  const Shape sill = Block({kHalfWidth - 0.14f, 0.62f, 0.1f - half},
                           {kHalfWidth - 0.04f, 0.8f, half - 0.1f}, 0.015f)
                         .Paired();
  const Shape belly = Block({-0.6f, 0.45f, 0.1f - half}, {0.6f, 0.78f, half - 0.1f}) +
                      Rod({0.95f, 0.42f, -0.6f}, {0.95f, 0.42f, 0.6f}, 0.2f).Paired();
  return (end.At(0, 0, half).Paired(kZ) + sill + belly).In(kSoot).At(0, 0, from + half);
}

Shape SpokedWheel(float radius, int spokes, const Finish& paint) {
  const int sides = radius > 0.5f ? 22 : 14;
  // The flange, 0.04 beyond the tread, is on the -z side. OnSides turns +z outwards, which puts
  // the flanges between the rails.
  const Shape tyre = Spindle({{-0.07f, radius - 0.08f},
                              {-0.07f, radius + 0.04f},
                              {-0.04f, radius},
                              {0.07f, radius},
                              {0.07f, radius - 0.035f}},
                             {.sides = sides});
  const Shape rim =
      Spindle({{0.07f, radius - 0.035f}, {0.05f, radius - 0.09f}, {-0.07f, radius - 0.08f}},
              {.sides = sides});
  const Shape spoke = Tube({vec3(0), kY * (radius - 0.07f)}, 0.04f, {.sides = 4, .taper = 0.7f});
  return tyre.In(kSteel) +
         (rim + spoke.Around(spokes, kZ) + Rod(kZ * -0.07f, kZ * 0.09f, radius * 0.22f)).In(paint);
}

std::string RunningGear::AddAxle(float z, float radius, const Shape& wheel) {
  // The number counts links as well as axles, so names may skip but do not repeat. On a new gear
  // the engine's drivers are Axle0 to Axle2, its three rods take up the next counts, and its first
  // small axle is Axle6.
  const std::string bone = fmt::format("Axle{}", tracks_.size());
  const Shape axle =
      OnSides(wheel, kHalfGauge, radius, z) +
      Rod({-kHalfGauge, radius, z}, {kHalfGauge, radius, z}, 0.07f, {.sides = 6}).In(kSoot);
  AddLink(bone, {0, radius, z}, axle, Spinning(kX * glm::degrees(kSpeed / radius)));
  return bone;
}

void RunningGear::AddBogie(float z) {
  constexpr float kHalfBase = 0.55f;
  for (const float offset : {-kHalfBase, kHalfBase}) {
    AddAxle(z + offset, kWagonWheelRadius, SpokedWheel(kWagonWheelRadius, 6, kRust));
  }
  const Shape frame = Prism({{-0.7f, 0.02f},
                             {-0.35f, 0},
                             {-0.2f, -0.2f},
                             {0.2f, -0.2f},
                             {0.35f, 0},
                             {0.7f, 0.02f},
                             {0.66f, 0.1f},
                             {0.25f, 0.2f},
                             {-0.25f, 0.2f},
                             {-0.66f, 0.1f}},
                            -0.04f, 0.04f);
  const Shape box = Box({0.2f, 0.2f, 0.2f}, 0.035f).At(kHalfBase, 0, 0.02f).Paired();
  const Shape springs =
      Rod({0.09f, -0.15f, 0.06f}, {0.09f, 0.12f, 0.06f}, 0.06f, {.sides = 6}).Paired().In(kRust);
  // Added to the train and not to an axle's bone, or the frame would spin with the wheels.
  train_.Add(OnSides((frame + box + springs).In(kSoot), 0.94f, kWagonWheelRadius, z));
}

void RunningGear::AddLink(const std::string& bone, vec3 pivot, const Shape& shape, Track track) {
  train_.AddBone(bone, pivot);
  train_.Add(shape, bone);
  tracks_[bone] = std::move(track);
}

void RunningGear::AddMotions() {
  train_.AddMotion({.name = "Idle", .loops = true, .framesPerSecond = 1});
  // In this time the train covers 4 * pi * 0.38, about 4.78 metres, in 0.8 seconds. A wheel ends
  // the loop as it began only if that is a whole number of its turns: two at radius 0.38, one at
  // 0.76.
  train_.AddMotion({.name = "Roll",
                    .duration = 4 * engine::kPi * kWagonWheelRadius / kSpeed,
                    .loops = true,
                    .framesPerSecond = 40,
                    .tracks = tracks_});
}

}  // namespace art::props
