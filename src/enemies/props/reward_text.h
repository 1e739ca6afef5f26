#pragma once

#include "mission/display/rising_text.h"

namespace engine {
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

/// What a crate held, rising from the middle of the screen.
class RewardText : public MoveUpAndFadeOut {
 public:
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::Text> textMesh;
};

}  // namespace game
