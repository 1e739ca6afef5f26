/*
 * Builds the rows of controls for the options: switches with an icon, a label and a lever, and the
 * sensitivity slider with its figure. AddSwitchRow only makes the look; AddSwitch then puts the
 * component on the lever and gives it the row's label and off face.
 */
#include "scenes/menu/option_controls.h"

#include "menus/options/option_buttons.h"
#include "services/notifications/notification_button.h"

namespace game::scenes {
namespace {

using engine::Vec2;

/// 16 units to each of the knob's 19 steps.
constexpr int kKnobTravel = 304;

// `Switch` has to be a component with `No` and `Text` fields.
template <class Switch>
void AddSwitch(kit::Object page, Vec2 at, const engine::Sprite& icon) {
  const SwitchRow row = AddSwitchRow(page, at, icon);
  const auto control = row.lever->Add<Switch>();
  control->No = row.off;
  control->Text = row.label;
}

void AddSensitivity(kit::Object page, Vec2 at) {
  kit::Number(page,
              {.at = at + Vec2(-165, 0), .text = "Aim sensitivity", .align = kit::Align::Left});
  const auto slider = kit::Slider(page, at - Vec2(0, 52), kKnobTravel)->Add<SensitivityButton>();
  // The travel is even, so halving it as an integer loses nothing: the knob runs from -152 to 152.
  slider->MinX = -kKnobTravel / 2;
  slider->MaxX = kKnobTravel / 2;
  slider->SensitivityText =
      kit::Number(page, {.at = at + Vec2(165, 0), .align = kit::Align::Right, .color = kit::kRed});
}

}  // namespace

SwitchRow AddSwitchRow(kit::Object page, Vec2 at, const engine::Sprite& icon) {
  kit::Picture(page, {.at = at + Vec2(-143, 0), .size = Vec2(52), .sprite = icon});
  const auto label =
      kit::Number(page, {.at = at + Vec2(-108, 0), .width = 138, .align = kit::Align::Left});
  const kit::TwoFaced lever = kit::Switch(page, at + Vec2(104, 0));
  // Slightly nearer than the lever, so that the off face is drawn over it.
  lever.off->SetLocalPosition({0, 0, -0.1f});
  return {lever.root, lever.off, label};
}

void AddOptionControls(kit::Object page, Vec2 top) {
  const Vec2 row{0, -kOptionRowHeight};
  AddSwitch<MusicButton>(page, top, "kit/menu_music");
  AddSwitch<SoundButton>(page, top + row, "kit/menu_sound");
  // The heading lies 148 under `top` and its slider another 52 lower, at 200.
  AddSensitivity(page, top + row * 1.85f);
}

void AddNotificationSwitch(kit::Object page, Vec2 at) {
  AddSwitch<NotificationButton>(page, at, "kit/clock");
}

}  // namespace game::scenes
