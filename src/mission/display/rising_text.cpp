/*
 * Starts a text's move, its two fades and its removal together, so that their times and delays
 * alone set the order.
 */
#include "mission/display/rising_text.h"

#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "menus/ui_floating_element.h"

namespace game {
namespace {

constexpr float kLifetime = 1;

engine::Vec3 AtRightEdge(engine::Vec3 position) {
  return UIFloatingElement::AdjustPosition(position, UIFloatingElement::UIFloatSide::Right,
                                           UIFloatingElement::UIFloatType::Relative);
}

}  // namespace

// The text reaches 0.8 at 0.3 seconds, fades out from 0.4 to 0.7 and is destroyed at 1. That is
// half of the move's time, by which OutQuad has covered three quarters of the way.
void RisingText::Rise(engine::Vec3 from, engine::Vec3 to) {
  Owner()->SetLocalPosition(from);
  engine::tween::MoveTo(Owner(), to, {.time = 2, .ease = engine::Ease::OutQuad});
  engine::tween::FadeTo(Owner(), 0.8f, {.time = 0.3f});
  engine::tween::FadeTo(Owner(), 0, {.time = 0.3f, .delay = 0.4f});
  Invoke(&RisingText::End, kLifetime);
}

void RisingText::End() { engine::Destroy(Owner()); }

void MoveUpAndFadeOut::MoveUp() { Rise({0, 50, 0}, {0, 350, 0}); }

void AmmoMoveUp::Ammo() { Rise(AtRightEdge({380, 270, -4}), AtRightEdge({380, 380, -4})); }

void OverHeatCostMoveUp::Ammo() { Rise(AtRightEdge({370, 155, -4}), AtRightEdge({370, 280, -4})); }

}  // namespace game
