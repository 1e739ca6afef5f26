#pragma once

#include <optional>

#include "engine/scene/game_object.h"
#include "engine/scene/roster.h"

namespace engine {

/// What lies under its object is drawn, and can be tapped, only inside an upright rectangle.
class ClipRect : public Rostered<ClipRect> {
 public:
  /// In the object's own space.
  Rect rect;

  explicit ClipRect(Rect rect) : rect(rect) {}

  /// The world x and y that the ClipRects above `object` leave visible; none if there are none.
  static std::optional<Rect> Around(const GameObject& object);
};

}  // namespace engine
