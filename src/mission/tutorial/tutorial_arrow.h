#pragma once

#include "engine/scene/game_object.h"

namespace game {

/// Swings from side to side once a second, darting to the right.
class TutorialArrow : public engine::Component {
 public:
  int distance = 10;

  TutorialArrow() = default;

  void OnCreate() override;
  void StartAnim() { MoveIn(); }
  void MoveIn();
  void MoveOut();

 protected:
  explicit TutorialArrow(engine::Vec3 direction) : direction_(direction) {}

 private:
  engine::Vec3 direction_ = engine::kRight;
  engine::Vec3 pos_{0};
};

class TutorialArrowLeft : public TutorialArrow {
 public:
  TutorialArrowLeft() : TutorialArrow(-engine::kRight) {}
};

}  // namespace game
