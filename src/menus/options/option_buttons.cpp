/*
 * Handles the controls of the options pane: two switches and a slider. A switch writes its setting
 * through function pointers and then redraws from the stored value. The slider moves freely during
 * a drag while it stores whole steps, and snaps to the stored step on release.
 */
#include "menus/options/option_buttons.h"

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/widgets/text.h"
#include "foundation/global.h"
#include "menus/menu_controller.h"
#include "mission/input/clicker.h"

namespace game {
namespace {

constexpr int kSensitivityPage = 20;

/// In the interface's units, so that the knob keeps pace with the finger on a screen of any shape.
float PointerAcross() {
  return engine::input::Pointer().position.x / engine::screen::Size().y * Global::HEIGHT;
}

}  // namespace

float OptionSwitch::Clicked() {
  setting_.set(!setting_.isOn());
  ShowState();
  return 0;
}

void OptionSwitch::ShowState() {
  const bool isOn = setting_.isOn();
  if (Text) Text->text = isOn ? setting_.onLabel : setting_.offLabel;
  if (No) No->SetActive(!isOn);
}

MusicButton::MusicButton()
    : OptionSwitch({Global::MusicVolume, Global::SetMusicVolume, "Music ON", "Music OFF"}) {}

SoundButton::SoundButton()
    : OptionSwitch({Global::SoundVolume, Global::SetSoundVolume, "Sound ON", "Sound OFF"}) {}

void SensitivityButton::Start() {
  SnapKnob();
  WriteLabel();
}

void SensitivityButton::OnPress() {
  if (!Clicker::touchLock) StartPosition_ = PointerAcross();
}

void SensitivityButton::OnDrag() {
  if (Clicker::touchLock) return;
  // Measures from the previous drag event, not from the press, so the start must be renewed each
  // time.
  const float moved = PointerAcross() - std::exchange(StartPosition_, PointerAcross());
  MoveKnob(Owner()->LocalPosition().x + moved);
  // The cast drops the fraction. With the default ends and range a step is 10 wide, so a knob at
  // 57 stores 5, the label reads 6 and the release snaps it to 50.
  Global::SetSensitivity(int((Owner()->LocalPosition().x - float(MinX)) / float(StepWidth())));
  WriteLabel();
}

void SensitivityButton::OnRelease() {
  if (Clicker::touchLock) return;
  SnapKnob();
  MenuController::AdvanceTutorial(kSensitivityPage);
}

void SensitivityButton::MoveKnob(float x) {
  engine::Vec3 position = Owner()->LocalPosition();
  position.x = std::clamp(x, float(MinX), float(MaxX));
  Owner()->SetLocalPosition(position);
}

void SensitivityButton::SnapKnob() { MoveKnob(float(MinX + StepWidth() * Global::Sensitivity())); }

void SensitivityButton::WriteLabel() {
  SensitivityText->text = std::to_string(Global::Sensitivity() + 1);
}

}  // namespace game
