#pragma once

#include <functional>

#include "engine/scene/game_object.h"
#include "engine/tween/ease.h"

/// Tweens run in game time, hold still while their object is hidden, and end with it. A tween
/// reads its starting value when it begins, after its delay, and then replaces a running one of
/// the same kind (move, rotate, scale, colour) on the same object, which never completes.
/// With neither time nor delay it applies, and completes, inside the call.
namespace engine::tween {

struct Options {
  float time = 1;
  float delay = 0;
  Ease ease = Ease::OutExpo;
  /// Wrap it in Component::WhileAlive unless it touches only the tweened object.
  Action onComplete;
};

void MoveTo(Ref<GameObject> object, Vec3 position, Options options);
void MoveLocalTo(Ref<GameObject> object, Vec3 position, Options options);

/// Each angle turns the short way round.
void RotateTo(Ref<GameObject> object, Vec3 degrees, Options options);
void RotateLocalTo(Ref<GameObject> object, Vec3 degrees, Options options);
/// About the object's own axes, by any number of turns.
void RotateBy(Ref<GameObject> object, Vec3 degrees, Options options);

void ScaleTo(Ref<GameObject> object, Vec3 scale, Options options);

/// These two cover every renderer on the object and under it.
void FadeTo(Ref<GameObject> object, float alpha, Options options);
void ColorTo(Ref<GameObject> object, Color color, Options options);

/// Hands `apply` the value in every frame. Value tweens never replace each other.
void ValueTo(Ref<GameObject> object, float from, float to, std::function<void(float)> apply,
             Options options);

/// Ends the object's tweens where they are, also those still in their delay.
void Stop(Ref<GameObject> object);
bool IsRunning(Ref<GameObject> object);

/// For the frame loop.
void Advance();
int Count();

}  // namespace engine::tween
