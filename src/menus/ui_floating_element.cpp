/*
 * Moves a position laid out for one aspect ratio to fit the aspect the device reports. The
 * component applies this to its own object's local position and then destroys itself, because a
 * second pass would shift the object again.
 */
#include "menus/ui_floating_element.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "foundation/device.h"

namespace game {
namespace {

using Side = UIFloatingElement::UIFloatSide;
using Type = UIFloatingElement::UIFloatType;

engine::Vec3 Adjusted(engine::Vec3 position, Side side, Type type, float designAspect) {
  const float aspect = Device::UIRange();
  if (type == Type::Proportional) {
    position.x = position.x / designAspect * aspect;
  } else {
    const auto camera = engine::Camera::Main();
    // With size 5, a design aspect of 1.5 and a real one of 1.9, spare is 2, so a left-hand x of
    // -4 becomes -6. A narrower screen makes spare negative and draws both sides inward.
    const float spare = (aspect - designAspect) * (camera ? camera->orthographicSize : 1);
    position.x += side == Side::Left ? -spare : spare;
  }
  return position;
}

}  // namespace

engine::Vec3 UIFloatingElement::AdjustPosition(engine::Vec3 position, Side side, Type type) {
  return Adjusted(position, side, type, kDesignAspect);
}

void UIFloatingElement::AdjustPosition() {
  Owner()->SetLocalPosition(Adjusted(Owner()->LocalPosition(), side, type, designLimit));
  engine::DestroyComponent(this);
}

}  // namespace game
