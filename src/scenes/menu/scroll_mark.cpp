/*
 * Draws a faint track with a stronger mark in it, and refits the mark every frame to the part of
 * the list in view.
 */
#include "scenes/menu/scroll_mark.h"

namespace game::scenes {

void AddScrollMark(kit::Object parent, kit::Vec2 at, float length, kit::Ref<KineticList> list,
                   kit::Color color) {
  constexpr float kWidth = 5;
  const auto track = kit::Stretched(parent, {.at = at, .size = {kWidth, length}, .color = color});
  track->opacity = 0.2f;
  const auto mark = kit::Stretched(track->Owner(), {.color = color});
  kit::EveryFrame(mark->Owner(), [=] {
    const auto [from, to] = list->InView();
    mark->size = {kWidth, (to - from) * length};
    // The fractions run from the top, while y grows upwards. With a length of 200 and a view from
    // 0.25 to 0.5, the mark is 50 long and centred at 25.
    mark->Owner()->SetLocalPosition({0, (1 - from - to) * length / 2, 0});
  });
}

}  // namespace game::scenes
