#pragma once

#include "scenes/kit/space.h"

// These run in real time, because panels and hints are also shown while the game stands still.
namespace game::kit {

/// Sinks a control's face while a finger or its key is on it.
class PressFeedback : public engine::Component {
 public:
  explicit PressFeedback(Object face) : face_(face) {}

  Object Face() const { return face_; }

  void OnPress() override { pressed_ = true; }
  void OnRelease() override { pressed_ = false; }
  void OnDisable() override;
  void Update() override;

 private:
  bool IsKeyHeld() const;
  void Sink(float share);

  Object face_;
  bool pressed_ = false;
  float sunk_ = 0;
};

/// Nudges its object to and fro between its parent's origin and `reach`.
class Bobbing : public engine::Component {
 public:
  explicit Bobbing(Vec2 reach) : reach_(reach) {}

  void Animate() override;

 private:
  Vec2 reach_;
};

/// Turns its object anticlockwise for ever.
class Spinning : public engine::Component {
 public:
  explicit Spinning(float degreesPerSecond) : speed_(degreesPerSecond) {}

  void Animate() override;

 private:
  float speed_;
};

}  // namespace game::kit
