#pragma once

#include "menus/kinetic_list.h"

namespace game {

/// The shape that the shop's lists of items and of boosts share.
inline constexpr ListShape kGoodsList{.top = {135, 160, -1},
                                      .spacing = 120,
                                      .shown = 4,
                                      .snapStep = 0.08f,
                                      .tapSeconds = 0.3f,
                                      .tapKick = 0.0801f};

}  // namespace game
