#pragma once

#include "engine/scene/scene.h"

namespace engine {
class Animator;
}

namespace game {

/// A thrower on its own, which throws for ever. The mission knows nothing of its projectiles.
class ThrowPrototype : public engine::Component {
 public:
  engine::Ref<engine::Animator> anim;
  engine::Template ThrowObject;
  engine::Ref<engine::GameObject> ThrowPosition;
  using Needs = engine::Needs<&ThrowPrototype::anim, &ThrowPrototype::ThrowPosition>;

  void Start() override { StartRoutine(&ThrowPrototype::Throw); }

 private:
  engine::Routine Throw();
};

}  // namespace game
