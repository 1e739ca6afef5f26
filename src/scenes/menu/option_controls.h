#pragma once

#include "scenes/kit/kit.h"

namespace game::scenes {

/// Rows of options are 340 wide and this far apart.
inline constexpr float kOptionRowHeight = 80;

struct SwitchRow {
  kit::Object lever;
  /// Covers the lever while the setting is off.
  kit::Object off;
  kit::Label label;
};
SwitchRow AddSwitchRow(kit::Object page, engine::Vec2 at, const engine::Sprite& icon);

/// The music and sound switches and the sensitivity slider, from the row at `top` down 240 units.
void AddOptionControls(kit::Object page, engine::Vec2 top);

void AddNotificationSwitch(kit::Object page, engine::Vec2 at);

}  // namespace game::scenes
