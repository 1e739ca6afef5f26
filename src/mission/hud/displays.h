#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/game_object.h"

namespace engine {
class Text;
}

namespace game {

/// Flashes up the last few zombies or seconds of a mission.
class CountingObj : public engine::Component {
 public:
  engine::Ref<engine::Text> text;

  void OnCreate() override;
  void Show();
};

/// The banner that slides to the middle of the screen before an outro.
class ShowMissionComplete : public engine::Component {
 public:
  void Show();
};

/// Swells and shrinks its object until told to stop, and always ends at its natural size.
class IconPulse : public engine::Component {
 public:
  void StartPulse();
  void StopPulse() { pulse_ = false; }

 private:
  void PulseIn();
  void PulseOut();

  bool pulse_ = false;
};

/// Slow motion: after a delay, the time scale follows a curve in real time.
class TimeStopScript : public engine::Component {
 public:
  engine::Curve curve;
  float timetostop = 0;

  void OnCreate() override { Invoke(&TimeStopScript::StopTime, timetostop); }
  void Update() override;

 private:
  void StopTime() { timebool_ = true; }

  bool timebool_ = false;
  float timeinstop_ = 0;
};

}  // namespace game
