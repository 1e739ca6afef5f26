/*
 * Moves `content` with the pointer during a drag and lets it glide afterwards. Drag measures the
 * speed that Update then uses up, and both go through Scroll, which keeps the limits.
 */
#include "engine/widgets/scroll_view.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

constexpr float kSpeedLeftAfterASecond = 0.1f;
constexpr float kRestingSpeed = 5;

}  // namespace

void ScrollView::BeginDrag() {
  dragging_ = true;
  speed_ = 0;
  lastPointerY_ = PointerY();
}

void ScrollView::OnDrag() {
  if (dragging_) Drag();
}

void ScrollView::Drag() {
  const float moved = PointerY() - lastPointerY_;
  lastPointerY_ += moved;
  if (time::RealDelta() > 0) speed_ = moved / time::RealDelta();
  Scroll(moved);
}

void ScrollView::Update() {
  if (dragging_ || std::abs(speed_) < kRestingSpeed) return;
  Scroll(speed_ * time::RealDelta());
  // The power makes the slowing independent of the frame rate: half a second leaves about 0.32 of
  // the speed, in however many frames.
  speed_ *= std::pow(kSpeedLeftAfterASecond, time::RealDelta());
}

float ScrollView::PointerY() const {
  const Ref<Camera> camera = Camera::Seeing(Owner()->GetLayer());
  return Owner()->WorldPose().Unapply(camera->ScreenToWorld({input::Pointer().position, 0})).y;
}

void ScrollView::Scroll(float distance) {
  Vec3 position = content->LocalPosition();
  position.y = std::max(lowest, std::min(position.y + distance, highest));
  content->SetLocalPosition(position);
}

}  // namespace engine
