#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/core/random.h"

namespace playtest {

class Session;

/// A player with no plan. Its dice are its own, so it does not disturb the game's.
class Monkey {
 public:
  Monkey(Session& session, uint64_t seed) : session_(session), random_(seed) {}

  /// Throws if a balance falls below zero.
  void Play(double seconds);
  /// Goes on, favouring the back key, until the start screen takes taps again or the tutorial turns
  /// a page. Throws if neither comes: the player would be stuck.
  void Escape();

  const std::set<std::string>& ScenesVisited() const { return scenes_; }

 private:
  void Act();
  void Tap();
  void Drag();
  void UseTwoFingers();
  void PressBack();
  void LeaveAndReturn();
  void Type();
  void Idle();

  /// Usually on a control.
  engine::Vec2 Target();
  engine::Vec2 Anywhere();
  bool Chance(float share) { return random_.Value() < share; }
  void Run(int frames);

  Session& session_;
  engine::Random random_;
  std::set<std::string> scenes_;
  /// How often it has gone for each control.
  std::map<std::string, int> wear_;
};

}  // namespace playtest
