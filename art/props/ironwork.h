#pragma once

#include "art/workshop/shapes/assembly.h"
#include "art/workshop/shapes/solids.h"

// What the vehicles of the train have in common. y = 0 is the top of the rails.
namespace art::props {

inline constexpr float kDeckHeight = 0.85f;
inline constexpr float kHalfWidth = 1.55f;
inline constexpr float kWagonWheelRadius = 0.38f;

constexpr shapes::Finish kArmour = shapes::Paint(0x4f5a46);
constexpr shapes::Finish kSoot = shapes::Metal(0x2e2e30, 0.25f);
constexpr shapes::Finish kSignalRed = shapes::Paint(0x7c241a);
constexpr shapes::Finish kStencil = shapes::Paint(0xc8c0a4);

/// Painted as armour, in camouflage and with runs of rust.
shapes::Shape Camouflaged(const shapes::Shape& shape);
/// Plates side by side along x, about the origin, riveted on the face toward +z.
shapes::Shape Plating(int plates, glm::vec2 size);
/// Lays something that faces +z on both sides of a vehicle, `x` from its middle.
shapes::Shape OnSides(const shapes::Shape& detail, float x, float y, float z, float lean = 0);
/// The railway corps' winged wheel, a metre across, facing +z.
shapes::Shape Emblem();
/// A shuttered slit to shoot through, facing +z.
shapes::Shape Loophole();
/// Standing on the origin, facing +z.
shapes::Shape Ladder(float height);
/// A lamp that shines toward +z.
shapes::Shape Lamp(float radius, uint32_t colour);

/// The frame, buffers and couplings of a vehicle whose deck runs from z = `from` to `to`.
shapes::Shape Underframe(float from, float to);

/// The wheels of a train, which learns of each axle so that it can roll them all.
class RunningGear {
 public:
  /// In metres a second.
  static constexpr float kSpeed = 6;

  explicit RunningGear(shapes::Assembly& train) : train_(train) {}

  /// Returns the axle's bone.
  std::string AddAxle(float z, float radius, const shapes::Shape& wheel);
  /// Two small axles in a sprung frame.
  void AddBogie(float z);
  /// A bone that moves as `track` says while the train rolls.
  void AddLink(const std::string& bone, glm::vec3 pivot, const shapes::Shape& shape,
               shapes::Track track);
  /// Adds the states "Idle" and "Roll". The loop is two turns of a wagon's wheel.
  void AddMotions();

 private:
  shapes::Assembly& train_;
  std::map<std::string, shapes::Track> tracks_;
};

/// A flanged wheel about z, with its outer face toward +z.
shapes::Shape SpokedWheel(float radius, int spokes, const shapes::Finish& paint);

}  // namespace art::props
