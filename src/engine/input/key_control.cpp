/*
 * Finds where on the screen a key acts, by projecting its control's object through the last camera
 * to draw that layer. A control that no camera sees is passed over for the next one with the same
 * key.
 */
#include "engine/input/key_control.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace engine {

std::optional<Vec2> KeyControl::PointOf(char key) {
  for (const KeyControl* control : Roster()) {
    if (control->key != key) continue;
    const GameObject& object = *control->Owner();
    if (const Ref<Camera> camera = Camera::Seeing(object.GetLayer())) {
      return Vec2(camera->WorldToScreen(object.Position()));
    }
  }
  return std::nullopt;
}

void KeyControl::Update() {
  if (cap && input::HasTouchScreen()) cap->SetActive(false);
}

}  // namespace engine
