/*
 * Turns the list of points into curves over flight time, which then place the plane in each frame
 * of a flight. Box drops are scheduled from the same running sum of TimeToPoint, so a box falls as
 * the plane reaches its point. A separate timer starts the flights.
 */
#include "enemies/supply_drop/plane.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"

namespace game {

using engine::Vec3;

void Plane::Start() {
  for (const BoxesToDrop& box : Boxes) TotalBoxesProbability_ += box.Probability;
  origin_ = Owner()->Position();
  originalQ_ = Owner()->LocalRotation();

  float time = 0;
  for (size_t i = 0; i < Points.size(); ++i) {
    const Vec3 here = Points[i].Point->Position();
    // The last point has no next one, so its descent is 0.
    const Vec3 next = i + 1 < Points.size() ? Points[i + 1].Point->Position() : here;
    // Keys need times from the start: legs of 3, 2 and 4 seconds give keys at 3, 5 and 9.
    time += Points[i].TimeToPoint;
    PlaneX_.AddKey(time, origin_.x - here.x);
    PlaneY_.AddKey(time, origin_.y - here.y);
    PlaneZ_.AddKey(time, origin_.z - here.z);
    PlaneYR_.AddKey(time, here.y - next.y);
  }
}

void Plane::Update() {
  constexpr float kTiltPerMetre = 0.01f;
  if (!Flying_) return;

  const float time = TimeInAir_ += engine::time::Delta();
  Owner()->SetPosition(
      origin_ - Vec3(PlaneX_.Evaluate(time), PlaneY_.Evaluate(time), PlaneZ_.Evaluate(time)));
  engine::Quat tilted = originalQ_;
  tilted.x += PlaneYR_.Evaluate(time) * kTiltPerMetre;
  // Changing one component alone leaves the quaternion off unit length, and this restores it.
  Owner()->SetLocalRotation(glm::normalize(tilted));
}

void Plane::StartPlane() {
  TimeInAir_ = 0;
  Flying_ = true;
  float time = 0;
  for (const PointsToPlane& point : Points) {
    time += point.TimeToPoint;
    if (point.DropBox) Invoke(&Plane::DropBox, time);
  }
}

void Plane::DropBox() {
  // With weights 1 and 3, a roll of 2.5 passes the first box, leaves 1.5 and takes the second.
  float roll = engine::Dice().Range(0.f, TotalBoxesProbability_);
  for (const BoxesToDrop& box : Boxes) {
    if (roll < box.Probability) {
      engine::Instantiate(box.Box, Owner()->Position());
      return;
    }
    roll -= box.Probability;
  }
}

void DropController::Update() {
  if (TimeToDrop_ >= 0) {
    TimeToDrop_ -= engine::time::Delta();
    return;
  }
  // The interval runs from start to start, so it must be longer than the flight, or the plane
  // jumps back to the beginning.
  TimeToDrop_ = TimeBetweenDrop;
  plane->StartPlane();
}

void PointForPlane::Start() {
  if (const auto marker = Owner()->Get<engine::Renderer>()) marker->SetEnabled(false);
}

}  // namespace game
