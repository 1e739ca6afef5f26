#pragma once

#include "art/arsenal/gun.h"
#include "art/workshop/shapes/solids.h"

// The pieces that many guns have in common.
namespace art::arsenal {

constexpr shapes::Finish kBlued = shapes::Metal(0x383e49, 0.85f);
constexpr shapes::Finish kBlackened = shapes::Metal(0x26282d, 0.7f);
constexpr shapes::Finish kParkerised = shapes::Metal(0x4c514c, 0.6f);
constexpr shapes::Finish kNickel = shapes::Metal(0x8e949c, 1);
constexpr shapes::Finish kGold{0xae7c1e, 1, 0, 0.3f, 0.8f, 0xffefb0};
constexpr shapes::Finish kBakelite{0x542a1e, 0.55f, 0, 0.4f, 0.5f, 0xa05a38};
constexpr shapes::Finish kIvory{0xcdbf9c, 0.5f, 0, 0.3f};

constexpr uint32_t kWalnut = 0x5e3a22;
constexpr uint32_t kBirch = 0x8a5c32;
constexpr uint32_t kCherry = 0x703a26;
constexpr uint32_t kEbony = 0x33201b;

/// Varnished, with the grain along z.
shapes::Shape Wooden(const shapes::Shape& shape, uint32_t colour);

/// Lays something that faces +z on both sides of a part `width` wide, with its x along the gun.
shapes::Shape OnFlanks(const shapes::Shape& detail, float width, float z, float y);
shapes::Shape Screw(float radius = 0.4f);
/// A painted hole with round ends, facing +z.
shapes::Shape Slot(float length, float height);
/// A maker's stamp that is too small to read, `length` long, facing +z.
shapes::Shape Stamp(float length);
/// Upright ridges for the fingers, facing +z.
shapes::Shape Serrations(int count, float height);

/// A closed cylinder along the gun at height `y`.
shapes::Shape Round(float from, float to, float radius, float y = 0, int sides = 12);
/// As Round, with worn edges.
shapes::Shape Collar(float from, float to, float radius, float y = 0, int sides = 12);
/// A barrel on the bore, open at the front.
shapes::Shape Barrel(float from, float to, float radius);
/// A box along the gun whose top is rounded off.
shapes::Shape Housing(float from, float to, float bottom, float top, float width);
/// A painted opening in the top of a cylinder, `arc` degrees wide.
shapes::Shape Vent(float from, float to, float radius, float arc);
/// Cooling fins on the bore.
shapes::Shape Fins(float from, float to, int count, float inner, float outer);

/// Sights stand on the point (z, y).
shapes::Shape BladeSight(float z, float y, float height = 0.8f);
shapes::Shape HoodedSight(float z, float y, float height);
shapes::Shape NotchSight(float z, float y);
shapes::Shape PeepSight(float z, float y);
shapes::Shape LadderSight(float z, float y);

/// A grip to fit `hold`, without a finish.
shapes::Shape Handle(const Hold& hold);
/// The trigger and its guard, for the hand at `hold`.
shapes::Shape Trigger(const Hold& hold);
/// A grooved grip of `panels`, with its trigger.
shapes::Shape PistolGrip(const Hold& hold, const shapes::Finish& panels);
/// A knob that sticks out to the left from `root`.
shapes::Shape BoltHandle(glm::vec3 root, float length = 2.4f);
/// A shoulder stock from the back of the action at `front`, with its plate.
shapes::Shape Butt(shapes::Section front, float length, float drop, uint32_t wood);

struct MagazineSize {
  float length;
  float depth;
  float width;
  /// How far its foot sweeps forward.
  float curve = 0;
};
/// A ribbed box that hangs from the origin.
shapes::Shape BoxMagazine(MagazineSize size);
/// A drum about z, with its winding key toward the player.
shapes::Shape DrumMagazine(float radius, float thickness);
/// Along +z from its base at the origin.
shapes::Shape Cartridge(float length, float radius);
shapes::Shape ShotShell();

}  // namespace art::arsenal
