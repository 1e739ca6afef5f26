/*
 * Declares the buttons that steer a mission. A tap enters through Clicked, which the shared base
 * fixes, and goes on to the Act of the button in question; the exit buttons implement Clicked
 * directly instead.
 */
#pragma once

#include "engine/scene/game_object.h"
#include "mission/input/clickable.h"

namespace game {

class GameController;

/// A button that passes its tap on to the mission's controller.
class MissionButton : public engine::Component, public IClickable {
 public:
  // Must be set before the first tap, because Clicked dereferences it.
  engine::Ref<GameController> gameController;

  // Final, so that a new button supplies only Act. The 0 means that its tap adds no lock on
  // further taps.
  float Clicked() final {
    Act(*gameController);
    return 0;
  }

 private:
  virtual void Act(GameController& mission) = 0;
};

class PauseButton : public MissionButton {
  void Act(GameController& mission) override;
};

class ResumeButton : public MissionButton {
  void Act(GameController& mission) override;
};

class ExitButton : public MissionButton {
  void Act(GameController& mission) override;
};

// Also raises the stored count of revives bought.
class ReviveOk : public MissionButton {
  void Act(GameController& mission) override;
};

class ReviveCancel : public MissionButton {
  void Act(GameController& mission) override;
};

class SkipIntroButton : public MissionButton {
  void Act(GameController& mission) override;
};

class MercenaryHealButton : public MissionButton {
  void Act(GameController& mission) override;
};

// Not a MissionButton, since quitting needs no GameController.
class ExitFromGameButton : public engine::Component, public IClickable {
 public:
  float Clicked() override;
};

class CloseExitFromGamePopup : public engine::Component, public IClickable {
 public:
  engine::Ref<engine::GameObject> ExitPopup;
  using Needs = engine::Needs<&CloseExitFromGamePopup::ExitPopup>;

  float Clicked() override;
};

}  // namespace game
