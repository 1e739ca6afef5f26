#pragma once

#include <string>

#include "engine/scene/game_object.h"
#include "engine/tween/ease.h"

namespace engine {
class Animator;
}

// Small timed behaviours for the props of a level. Each begins by itself.
namespace game {

/// Moves an object from one marker to another, once or over and over.
class MoveObjectToPosition : public engine::Component {
 public:
  engine::Ref<engine::GameObject> ObjectToMove, StartPosition, EndPosition;
  float time = 3;
  float startTimeDelay = 0;
  bool IsLoop = false;
  float timeBetweenLoop = 0;
  engine::Ease EaseType = engine::Ease::InQuad;
  bool PlayOnStart = true;

  void Start() override;
  void ForceStart() { Invoke(&MoveObjectToPosition::Move, startTimeDelay); }
  void Move();
};

/// Plays the first state of its object's Animator after a delay.
class DelayAnim : public engine::Component {
 public:
  float delay = 0;

  void Start() override { Invoke(&DelayAnim::DelayedPlay, delay); }
  void DelayedPlay();
};

class DestroyAfterTime : public engine::Component {
 public:
  float time = 0;

  void Update() override;
};

/// Burns its object's model away.
class DissolveOnSceneLoad : public engine::Component {
 public:
  float dissolveSpeed = 0.1f;
  float sliceAmount = 0;

  void Update() override;

 private:
  bool dissolve_ = true;
};

/// Plays a state on its own object's Animator, provided that `anim` is set to any.
class ChangeAnimation : public engine::Component {
 public:
  engine::Ref<engine::Animator> anim;
  std::string name;

  void Start() override;
};

/// Hides its object for the first `Time` seconds.
class TurnON : public engine::Component {
 public:
  float Time = 0;

  void Start() override;
  void TurnOn() { Owner()->SetActive(true); }
};

/// Sends its object out and back once, in a random direction. The steps count frames.
class Wiggle : public engine::Component {
 public:
  float Mintime = 1;
  float MaxTime = 2;
  float forcepos = 3;

  void Start() override;
  void Update() override;

  /// Where the object was when the wiggle began. The wiggle moves from wherever it is, so they are
  /// only noted.
  engine::Vec3 startpos{0};
  engine::Vec3 startrot{0};

 private:
  engine::Vec3 target_{0};
  float time_ = 0;
  float temptime_ = 0;
};

}  // namespace game
