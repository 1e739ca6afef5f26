#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/pictures.h"
#include "scenes/tutorial/surroundings.h"

namespace game {
class TapShield;
}

namespace game::scenes {

/// One thing that the player is asked to do.
struct Lesson {
  /// Finds the control for it, which has a BoxCollider; none while the lesson does not apply.
  std::function<kit::Object()> control;
  std::string title;
  std::string text;
};

/// The first control of that class to be showing.
template <class Control>
kit::Object Showing() {
  const auto control = engine::Find<Control>();
  return control ? kit::Object(control->Owner()) : kit::Object();
}

struct SergeantsNote {
  kit::Object card;
  kit::Label title, text;
};
SergeantsNote AddSergeantsNote(kit::Object parent);

/// A page of the tutorial. It dims and shields the whole screen but for the control of the first
/// lesson that applies, and follows that control wherever it goes.
class Guide : public engine::Component {
 public:
  /// Returns the page, hidden. While `isBusy` holds, even the control cannot be tapped.
  static kit::Object AddPage(kit::Object parent, std::vector<Lesson> lessons,
                             std::function<bool()> isBusy = {});

  /// What the hand points at; none while the page waits.
  kit::Object Control() const { return control_; }
  /// The hole in the shade, round the control; empty while the page waits.
  engine::Rect Lit() const { return lit_; }
  kit::Object Note() const { return note_.card; }
  kit::Object Hand() const { return hand_; }

  void OnEnable() override;
  void Animate() override;

 private:
  void Dress();
  void Wait();
  void Teach(const Lesson& lesson, kit::Object control);
  /// Puts the hand on the rim of `area` and the note off the `hole`, where they cover least.
  void Arrange(const engine::Rect& area, const engine::Rect& hole, const Prices& prices);
  void LightUp(engine::Rect hole);
  void ShutOutStrayPress();

  std::vector<Lesson> lessons_;
  std::function<bool()> isBusy_;
  kit::Object control_;
  engine::Rect lit_;
  bool wasPressedOnControl_ = false;

  kit::Ref<TapShield> shield_;
  std::array<kit::Ref<engine::SpriteRenderer>, 4> shades_;
  /// Holds the ring, the hand and the note.
  kit::Object directions_;
  kit::Ref<engine::SpriteRenderer> ring_;
  kit::Object hand_;
  SergeantsNote note_;
  struct Arrangement {
    float price, handPrice, tilt, scale;
    kit::Vec2 fingertip, note;
    /// What it was found for.
    engine::Rect area;
    Prices prices;
  };
  std::optional<Arrangement> arranged_;
};

}  // namespace game::scenes
