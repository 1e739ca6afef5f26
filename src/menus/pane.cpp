/*
 * Holds the animations that panes share: sliding a book to a position, and marking a tab as chosen
 * or idle.
 */
#include "menus/pane.h"

#include "engine/tween/tween.h"
#include "menus/ui_floating_element.h"

namespace game {

void BookSlide::Move(engine::Ref<engine::GameObject> book, engine::Vec2 to) const {
  using Floating = UIFloatingElement;
  engine::Vec3 target(to, 0);
  // With None the coordinates are used just as given.
  if (side != Side::None) {
    const auto edge =
        side == Side::Left ? Floating::UIFloatSide::Left : Floating::UIFloatSide::Right;
    target = Floating::AdjustPosition(target, edge, Floating::UIFloatType::Relative);
  }
  engine::tween::MoveTo(book, target, {.time = seconds, .ease = ease});
}

// Handles a single tab, so a change of choice takes one call for the old tab and one for the new.
// The content switches at once, while the tab scales and fades over time.
void TabStyle::Show(engine::Ref<engine::GameObject> tab, engine::Ref<engine::GameObject> content,
                    bool chosen) const {
  constexpr float kIdleAlpha = 0.5f;
  content->SetActive(chosen);
  engine::tween::ScaleTo(tab, engine::Vec3(chosen ? chosenScale : 1), {.time = 1});
  engine::tween::FadeTo(tab, chosen ? 1 : kIdleAlpha, {.time = fadeSeconds});
}

}  // namespace game
