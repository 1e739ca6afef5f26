/*
 * Moves controls and hints a little on each frame by writing their local poses. PressFeedback
 * sinks its face at once, for a touch or a key, and lets it rise over 0.12 seconds, while Bobbing
 * and Spinning run without end.
 */
#include "scenes/kit/motion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/key_control.h"

namespace game::kit {
namespace {

constexpr float kSunkScale = 0.93f;
constexpr float kSunkDrop = 2;
constexpr float kRiseSeconds = 0.12f;
constexpr double kBobsPerSecond = 1.3;

}  // namespace

// Puts the face back at once, or a control hidden in mid-press would still look sunk when shown
// again.
void PressFeedback::OnDisable() {
  pressed_ = false;
  if (face_) Sink(0);
}

void PressFeedback::Update() {
  if (pressed_ || IsKeyHeld()) {
    Sink(1);
  } else if (sunk_ > 0) {
    Sink(engine::MoveTowards(sunk_, 0, engine::time::RealDelta() / kRiseSeconds));
  }
}

bool PressFeedback::IsKeyHeld() const {
  return std::ranges::any_of(engine::input::Touches(), [this](const engine::input::Touch& touch) {
    // A key arrives as a touch at its control's point, so the position tells whose key is held.
    const auto control = touch.fromKey ? Owner()->Get<engine::KeyControl>() : nullptr;
    return control && engine::KeyControl::PointOf(control->key) == touch.position;
  });
}

void PressFeedback::Sink(float share) {
  sunk_ = share;
  face_->SetLocalScale({Vec2(engine::Lerp(1, kSunkScale, share)), 1});
  face_->SetLocalPosition({0, -kSunkDrop * share, 0});
}

void Bobbing::Animate() {
  // The absolute value keeps the swing between 0 and 1, so the object turns back at its parent's
  // origin and never passes it.
  const float swing = std::abs(std::sin(engine::time::RealNow() * kBobsPerSecond * engine::kPi));
  Owner()->SetLocalPosition({reach_ * swing, 0});
}

void Spinning::Animate() { Owner()->Rotate({0, 0, speed_ * engine::time::RealDelta()}); }

}  // namespace game::kit
