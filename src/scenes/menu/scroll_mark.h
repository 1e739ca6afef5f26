#pragma once

#include "menus/kinetic_list.h"
#include "scenes/kit/kit.h"

namespace game::scenes {

/// A thin upright track, `length` long, whose mark tells which stretch of `list` is in view.
void AddScrollMark(kit::Object parent, kit::Vec2 at, float length, kit::Ref<KineticList> list,
                   kit::Color color = kit::kLeather);

}  // namespace game::scenes
