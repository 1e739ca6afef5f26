#pragma once

#include "engine/scene/game_object.h"
#include "engine/tween/ease.h"

namespace game {

/// A screen that slides over the menu's base view. Only MenuController opens and closes one.
class IPane {
 public:
  virtual ~IPane() = default;

  /// Each starts its animation and returns the seconds that the menu waits for it.
  virtual float Show() = 0;
  virtual float Hide() = 0;
};

/// Where a book of a pane lies when it is open and when it is put away, on a 4:3 screen.
struct BookSlide {
  static constexpr float kSeconds = 1;

  /// The edge of the screen that the book keeps to.
  enum class Side { Left, Right, None };

  Side side;
  engine::Vec2 open;
  engine::Vec2 closed;
  float seconds = kSeconds;
  engine::Ease ease = engine::Ease::OutExpo;

  void Open(engine::Ref<engine::GameObject> book) const { Move(book, open); }
  void Close(engine::Ref<engine::GameObject> book) const { Move(book, closed); }

 private:
  void Move(engine::Ref<engine::GameObject> book, engine::Vec2 to) const;
};

/// How a pane marks which of its tabs is the chosen one.
struct TabStyle {
  float chosenScale = 1;
  float fadeSeconds = 0.5f;

  /// Also shows or hides the tab's `content`.
  void Show(engine::Ref<engine::GameObject> tab, engine::Ref<engine::GameObject> content,
            bool chosen) const;
};

}  // namespace game
