/*
 * Slides the map between the start screen and the missions, swapping the objects that belong to
 * each and returning the slide's time as the tap lock.
 */
#include "progression/map/map_buttons.h"

#include "engine/tween/tween.h"
#include "menus/ui_floating_element.h"

namespace game {

float MapButton::Slide() {
  const engine::Vec3 target = UIFloatingElement::AdjustPosition(
      position, UIFloatingElement::UIFloatSide::Left, UIFloatingElement::UIFloatType::Relative);
  engine::tween::MoveLocalTo(MoveTo, target,
                             {.time = Time, .delay = Delay, .ease = engine::Ease::OutCubic});
  return Time;
}

float ButtonPlay::Clicked() {
  ShowMap->SetActive(true);
  ShowBar->SetActive(true);
  Hide->SetActive(false);
  return Slide();
}

float ButtonBackMap::Clicked() {
  // The swap waits out the slide, whereas ButtonPlay swaps before its slide begins.
  Invoke(&ButtonBackMap::Switch, Time);
  return Slide();
}

void ButtonBackMap::Switch() {
  Show->SetActive(true);
  Hide->SetActive(false);
}

}  // namespace game
