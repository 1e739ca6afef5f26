#pragma once

#include "engine/scene/game_object.h"
#include "mission/input/clickable.h"

namespace game {

/// A button that slides the map, and locks taps for as long as that takes.
class MapButton : public engine::Component, public IClickable {
 public:
  engine::Ref<engine::GameObject> MoveTo;
  /// Local, and for a 4:3 screen.
  engine::Vec3 position;
  float Time = 1;
  float Delay = 0;

 protected:
  explicit MapButton(engine::Vec3 position) : position(position) {}

  float Slide();
};

/// From the start screen to the map.
class ButtonPlay : public MapButton {
 public:
  engine::Ref<engine::GameObject> Hide, ShowMap, ShowBar;

  ButtonPlay() : MapButton({-220, 10, 600}) {}

  float Clicked() override;
};

/// And back.
class ButtonBackMap : public MapButton {
 public:
  engine::Ref<engine::GameObject> Hide, Show;

  ButtonBackMap() : MapButton({-520, 10, 600}) {}

  float Clicked() override;
  void Switch();
};

}  // namespace game
