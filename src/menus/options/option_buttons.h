#pragma once

#include "engine/scene/game_object.h"
#include "mission/input/clickable.h"

namespace engine {
class Text;
}

namespace game {

/// Flips one stored on-or-off setting, and shows how it stands.
class OptionSwitch : public engine::Component, public IClickable {
 public:
  /// Shown while the setting is off. Both are optional.
  engine::Ref<engine::GameObject> No;
  engine::Ref<engine::Text> Text;

  void Start() override { ShowState(); }
  float Clicked() override;

 protected:
  struct Setting {
    bool (*isOn)();
    void (*set)(bool);
    const char* onLabel;
    const char* offLabel;
  };

  explicit OptionSwitch(Setting setting) : setting_(setting) {}

 private:
  void ShowState();

  Setting setting_;
};

class MusicButton : public OptionSwitch {
 public:
  MusicButton();
};

class SoundButton : public OptionSwitch {
 public:
  SoundButton();
};

/// The knob of the look-sensitivity slider.
class SensitivityButton : public engine::Component {
 public:
  /// The knob's local x at the two ends.
  int MinX = 0;
  int MaxX = 190;
  /// The steps between them.
  int Range = 19;
  engine::Ref<engine::Text> SensitivityText;
  using Needs = engine::Needs<&SensitivityButton::SensitivityText>;

  void Start() override;
  void OnPress() override;
  void OnDrag() override;
  void OnRelease() override;

 private:
  int StepWidth() const { return (MaxX - MinX) / Range; }
  void MoveKnob(float x);
  void SnapKnob();
  void WriteLabel();

  /// Where the pointer last was across the screen.
  float StartPosition_ = 0;
};

}  // namespace game
