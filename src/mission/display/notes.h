#pragma once

#include "engine/scene/game_object.h"

namespace game {

/// Makes its object beat for as long as it exists.
class PulseNote : public engine::Component {
 public:
  void Start() override { PulseIn(); }

 private:
  void PulseIn();
  void PulseOut();
};

/// Swings its object like a pinned note: it leans with the device and springs back upright.
class NoteController : public engine::Component {
 public:
  void Start() override;
  void Update() override { CastMove(); }

 private:
  void CastMove();

  /// This frame's swing, in quarter turns.
  float target_ = 0;
  /// Makes each note a little stiffer or looser than the others.
  float pinforce_ = 0;
};

}  // namespace game
