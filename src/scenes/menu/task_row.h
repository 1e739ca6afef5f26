#pragma once

#include <functional>
#include <string>

#include "scenes/kit/kit.h"

namespace game::scenes {

/// The card of a goal that pays once it is reached: a daily task or an achievement.
struct TaskRow {
  kit::Object card;
  kit::Ref<engine::SpriteRenderer> picture;
  kit::Label title;
  kit::Label note;
  kit::Ref<kit::PriceTag> reward;
  /// These three share one place, at the card's right end.
  kit::Label progress;
  kit::Object button;
  kit::Object stamp;
};

inline constexpr float kTaskRowHeight = 138;
/// The size of the row's button.
inline constexpr kit::Vec2 kTaskButtonSize{168, 72};

/// `card` becomes the row, around its own origin.
TaskRow MakeTaskRow(kit::Object card, float width, const std::string& buttonLabel);

/// A bar under the row's progress, which shows with it and is as full as `share` says.
void AddProgressBar(const TaskRow& row, std::function<float()> share);

}  // namespace game::scenes
