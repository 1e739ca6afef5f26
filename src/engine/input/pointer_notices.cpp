/*
 * Turns the frame's pointer state into calls on components. The object found at the press is
 * remembered, so drag and release go to it even when the pointer has left it.
 */
#include "engine/input/pointer_notices.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Ref<GameObject> pressed;

void Notify(Ref<GameObject> object, void (Component::*notice)()) {
  // The object and its list are looked at again before each call, since a notice may change
  // either.
  for (size_t i = 0; object && i < object->Components().size(); ++i) {
    Component& component = *object->Components()[i];
    if (component.IsLive()) World::Call(component, notice);
  }
}

}  // namespace

Ref<GameObject> ObjectAt(Vec2 point) {
  const std::vector<Camera*> cameras = Camera::InOrder();
  // Backwards, so the camera drawn last is asked first.
  for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
    const auto hit = Raycast((*camera)->ScreenRay(point), (*camera)->farPlane, (*camera)->layers);
    if (hit) return hit->object;
  }
  return {};
}

void SendPointerNotices() {
  const input::PointerState& pointer = input::Pointer();
  if (pointer.pressed) {
    pressed = ObjectAt(pointer.position);
    Notify(pressed, &Component::OnPress);
  } else if (pointer.held) {
    Notify(pressed, &Component::OnDrag);
  } else if (const Ref<GameObject> released = std::exchange(pressed, {})) {
    // OnReleaseOver comes before OnRelease, and only if the pointer is still on the object.
    if (ObjectAt(pointer.position) == released) Notify(released, &Component::OnReleaseOver);
    Notify(released, &Component::OnRelease);
  }
}

}  // namespace engine
