#pragma once

#include "engine/widgets/dropdown.h"
#include "scenes/kit/space.h"

namespace game::kit {

struct DropdownOptions {
  Vec2 at{0};
  Vec2 size{190, 76};
  /// The list opens under the field as a grid, and scrolls if it has more than four rows.
  int columns = 1;
  float cellWidth = 84;
  /// The middle of the list, in the parent's x.
  float listX = 0;
};

/// A field on paper that opens its list when it is tapped. The screen fills in the options.
Ref<engine::Dropdown> Dropdown(Object parent, const DropdownOptions& options);

/// A thumb on an upright track `length` long, at `share` of the way from its top.
Object ScrollBar(Object parent, Vec2 at, float length, std::function<float()> share);

}  // namespace game::kit
