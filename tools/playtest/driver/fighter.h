#pragma once

#include <deque>

#include "engine/core/random.h"
#include "tools/playtest/driver/tactics.h"
#include "tools/playtest/driver/thumbs.h"

namespace playtest {

class Session;

enum class Outcome { Running, Won, Lost };

/// As answers spell it.
const char* NameOf(Outcome outcome);

/// Plays a mission as a person would. It reads the scene, but acts only through fingers and the
/// back key, a quarter of a second late and with an aim that wanders.
class Fighter {
 public:
  explicit Fighter(Session& session, Habits habits = {}, uint64_t seed = 1)
      : session_(session), habits_(habits), random_(seed) {}

  /// From the loading screen on, until the result screen may be left or `seconds` are up.
  /// It declines a revive, and ends with its fingers off the screen.
  Outcome Fight(double seconds);

  /// Plays one frame, or the few that a tap takes. For bots that do other things in between.
  void Step();
  /// Takes its fingers off the screen, so that someone else can tap.
  void LetGo();
  static Outcome OutcomeSoFar();

 private:
  struct Thought {
    double time;
    Intent intent;
  };

  void GetPastInterruption();
  void Think(const game::GameController& mission);
  void Aim(const game::GameController& mission);
  void Press(engine::Ref<engine::GameObject> control);

  Session& session_;
  Habits habits_;
  engine::Random random_;
  Thumbs thumbs_;
  /// What it has seen and not yet acted on, oldest first.
  std::deque<Thought> thoughts_;
  Intent intent_;
  /// How far off it believes its mark to be, in degrees.
  engine::Vec2 wander_{0};
  double nextPress_ = 0;
};

}  // namespace playtest
