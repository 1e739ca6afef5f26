#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"

/// What a player would see on the screen, read from the scene without drawing it.
namespace playtest {

struct VisibleText {
  std::string text;
  /// In screen pixels.
  engine::Rect rect;
  engine::Ref<engine::GameObject> object;
};

/// Topmost first. A text that something else covers still counts.
std::vector<VisibleText> VisibleTexts();
bool ShowsText(std::string_view part);

/// The active objects that carry a component of this class, in the order of making.
std::vector<engine::Ref<engine::GameObject>> ObjectsOfClass(std::string_view name);

/// The middle of its collider, or else its position; none when that is off the screen.
std::optional<engine::Vec2> ScreenPoint(const engine::GameObject& object);

/// Where a finger reaches `object`. Throws if it is off the screen or covered.
engine::Vec2 TapPoint(engine::Ref<engine::GameObject> object);

}  // namespace playtest
