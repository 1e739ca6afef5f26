#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/scene.h"

namespace game {

struct PointsToPlane {
  engine::Ref<engine::GameObject> Point;
  /// Seconds from the previous point, or from the start.
  float TimeToPoint = 0;
  bool DropBox = false;
};

struct BoxesToDrop {
  engine::Template Box;
  /// A weight, on any scale.
  float Probability = 0;
};

/// The supply plane. It flies a smooth path through its points and drops a box at some of them.
class Plane : public engine::Component {
 public:
  std::vector<PointsToPlane> Points;
  std::vector<BoxesToDrop> Boxes;

  void Start() override;
  void Update() override;

  /// Flies the path from its beginning.
  void StartPlane();
  void DropBox();

 private:
  /// The offset of `origin_` from the path, by flight time.
  engine::Curve PlaneX_, PlaneY_, PlaneZ_;
  /// How far the path descends to its next point.
  engine::Curve PlaneYR_;
  engine::Vec3 origin_{0};
  engine::Quat originalQ_ = engine::kNoRotation;
  float TotalBoxesProbability_ = 0;
  float TimeInAir_ = 0;
  bool Flying_ = false;
};

/// Sends the plane over at a fixed interval.
class DropController : public engine::Component {
 public:
  float TimeBetweenDrop = 15;
  engine::Ref<Plane> plane;
  using Needs = engine::Needs<&DropController::plane>;

  void Start() override { TimeToDrop_ = TimeBetweenDrop; }
  void Update() override;

 private:
  float TimeToDrop_ = 0;
};

/// A marker on the plane's path, which the player never sees.
class PointForPlane : public engine::Component {
 public:
  void Start() override;
};

class Propeller : public engine::Component {
 public:
  /// Degrees a frame.
  float rotatin = 100;

  void Update() override { Owner()->Rotate({0, 0, rotatin}); }
};

}  // namespace game
