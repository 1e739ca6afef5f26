/*
 * Changes objects gradually over time. A public function packs its target into a Begin, which
 * Launch keeps in `tweens`. Once the delay is over, TakeOver calls it to read the starting values
 * and gets an Apply in return, to which Show passes the eased progress. Advance drives this from
 * the frame loop and sweeps out tweens without an object; Show, Stop and TakeOver end a tween by
 * emptying that reference.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/failure.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"

namespace engine::tween {
namespace {

enum class Kind { Move, Rotate, Scale, Colour, Value };

/// Puts the object where it is at some eased progress.
using Apply = std::function<void(float)>;
/// Reads the starting values.
using Begin = std::function<Apply(GameObject&)>;

/// One that is over or stopped loses its object, and is swept out with the orphans.
struct Tween {
  Ref<GameObject> object;
  Kind kind;
  Begin begin;
  Options options;
  int64_t madeInFrame = time::Frame();
  double elapsed = 0;
  // Empty until the tween begins, which tells a waiting one from a running one.
  Apply apply;
};

// Held by pointer, so that a Tween& stays good when a callback launches another and the vector
// grows. Only Advance erases.
std::vector<std::unique_ptr<Tween>> tweens;

void TakeOver(Tween& tween) {
  for (const auto& other : tweens) {
    // A tween still in its delay has no apply and is left alone. The new one has none yet either,
    // so it cannot match itself.
    const bool isRival = other->apply && other->kind == tween.kind && other->object == tween.object;
    if (isRival && tween.kind != Kind::Value) other->object = {};
  }
  tween.apply = tween.begin(*tween.object);
}

/// Brings the object up to the tween's elapsed time.
void Show(Tween& tween) {
  const Options& options = tween.options;
  if (!time::HasReached(tween.elapsed, options.delay)) return;
  if (!tween.apply) TakeOver(tween);

  const double running = tween.elapsed - options.delay;
  if (!time::HasReached(running, options.time)) {
    // With a delay of 0.5 and a time of 2, an elapsed 1.5 gives 1 / 2 = 0.5 before easing.
    if (running > 0) tween.apply(Eased(options.ease, float(running / options.time)));
    return;
  }
  // Let go before the last step, so that onComplete already finds this tween over and can launch
  // the next. The Apply does not need the reference, as it holds its own captures.
  tween.object = {};
  tween.apply(1);
  if (options.onComplete) options.onComplete();
}

void Launch(Ref<GameObject> object, Kind kind, Options options, Begin begin) {
  // A hidden object's tween waits for Advance, except one without time, which is applied at once
  // if it has no delay either.
  const bool mayBegin = object->IsActiveInScene() || options.time <= 0;
  Tween& tween =
      *tweens.emplace_back(new Tween{object, kind, std::move(begin), std::move(options)});
  if (mayBegin) Show(tween);
}

/// Unlike Lerp it follows a curve that overshoots. It is exact at both ends.
template <class Value>
Value Mix(Value from, Value to, float t) {
  return from * (1 - t) + to * t;
}

Vec3 NearestAngles(Vec3 from, Vec3 to) {
  // From 350 to 10 the target becomes 370, so that Mix goes up by 20 and not down by 340.
  return from + Vec3(DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z));
}

template <auto Get, auto Set>
void TweenVector(Ref<GameObject> object, Kind kind, Vec3 target, Options options) {
  Launch(object, kind, std::move(options), [=](GameObject& o) -> Apply {
    const Vec3 from = (o.*Get)();
    const Vec3 to = kind == Kind::Rotate ? NearestAngles(from, target) : target;
    // The bare reference holds because Show is called only while tween.object is alive.
    return [&o, from, to](float t) { (o.*Set)(Mix(from, to, t)); };
  });
}

/// `blend` sets a colour from what it was at the beginning and the progress.
template <class Blend>
void TweenColours(Ref<GameObject> object, Options options, Blend blend) {
  Launch(object, Kind::Colour, std::move(options), [blend](GameObject& o) -> Apply {
    std::vector<std::pair<Ref<Renderer>, Color>> starts;
    for (const Ref<Renderer>& renderer : o.GetAllInChildren<Renderer>()) {
      starts.emplace_back(renderer, renderer->color);
    }
    return [blend, starts = std::move(starts)](float t) {
      for (const auto& [renderer, from] : starts) {
        if (renderer) blend(renderer->color, from, t);
      }
    };
  });
}

}  // namespace

void MoveTo(Ref<GameObject> object, Vec3 position, Options options) {
  TweenVector<&GameObject::Position, &GameObject::SetPosition>(object, Kind::Move, position,
                                                               std::move(options));
}

void MoveLocalTo(Ref<GameObject> object, Vec3 position, Options options) {
  TweenVector<&GameObject::LocalPosition, &GameObject::SetLocalPosition>(
      object, Kind::Move, position, std::move(options));
}

void RotateTo(Ref<GameObject> object, Vec3 degrees, Options options) {
  TweenVector<&GameObject::Euler, &GameObject::SetEuler>(object, Kind::Rotate, degrees,
                                                         std::move(options));
}

void RotateLocalTo(Ref<GameObject> object, Vec3 degrees, Options options) {
  TweenVector<&GameObject::LocalEuler, &GameObject::SetLocalEuler>(object, Kind::Rotate, degrees,
                                                                   std::move(options));
}

void RotateBy(Ref<GameObject> object, Vec3 degrees, Options options) {
  Launch(object, Kind::Rotate, std::move(options), [degrees](GameObject& o) -> Apply {
    return [&o, degrees, from = o.LocalRotation()](float t) {
      // Measured from the rotation at the beginning, with no shortening of angles: 720 degrees
      // stands at 360 halfway and makes both turns.
      o.SetLocalRotation(from * Euler(degrees * t));
    };
  });
}

void ScaleTo(Ref<GameObject> object, Vec3 scale, Options options) {
  TweenVector<&GameObject::LocalScale, &GameObject::SetLocalScale>(object, Kind::Scale, scale,
                                                                   std::move(options));
}

void FadeTo(Ref<GameObject> object, float alpha, Options options) {
  TweenColours(object, std::move(options), [alpha](Color& color, Color from, float t) {
    // A curve that overshoots, such as OutBack, could take alpha out of its range. The other
    // channels are left as they are.
    color.a = Clamp01(Mix(from.a, alpha, t));
  });
}

void ColorTo(Ref<GameObject> object, Color target, Options options) {
  TweenColours(object, std::move(options), [target](Color& color, Color from, float t) {
    color = t == 1 ? target : Lerp(from, target, t);
  });
}

void ValueTo(Ref<GameObject> object, float from, float to, std::function<void(float)> apply,
             Options options) {
  Launch(object, Kind::Value, std::move(options),
         [=](GameObject&) -> Apply { return [=](float t) { apply(Mix(from, to, t)); }; });
}

void Stop(Ref<GameObject> object) {
  for (const auto& tween : tweens) {
    if (tween->object == object) tween->object = {};
  }
}

bool IsRunning(Ref<GameObject> object) {
  // An ended tween has an empty object, which an empty argument would otherwise match.
  return object && std::ranges::any_of(tweens, [&](const auto& t) { return t->object == object; });
}

void Advance() {
  // By index, as a callback may append. Such tweens are visited in the same pass, but madeInFrame
  // keeps their time at zero.
  for (size_t i = 0; i < tweens.size(); ++i) {
    Tween& tween = *tweens[i];
    if (!tween.object || !tween.object->IsActiveInScene()) continue;
    // Like a delayed call, it counts from the end of the frame in which it was made.
    if (tween.madeInFrame != time::Frame()) tween.elapsed += time::Delta();
    Guarded(typeid(Tween), [&] { Show(tween); });
  }
  std::erase_if(tweens, [](const auto& tween) { return !tween->object; });
}

int Count() { return int(tweens.size()); }

}  // namespace engine::tween
