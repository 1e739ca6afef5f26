#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "engine/core/event.h"
#include "engine/core/method_key.h"
#include "engine/core/ref.h"
#include "engine/scene/needs.h"
#include "engine/scene/routine.h"

namespace engine {

class Component;
class GameObject;

/// A member function without arguments of some component class, such as `&Lamp::Blink`.
template <class Result>
class Method {
 public:
  template <std::derived_from<Component> T>
  Method(Result (T::*method)())
      : key_(method), call_([](Component& component, MethodKey key) {
          return (dynamic_cast<T&>(component).*key.As<Result (T::*)()>())();
        }) {}

  Result operator()(Component& component) const { return call_(component, key_); }
  MethodKey Key() const { return key_; }

 private:
  MethodKey key_;
  Result (*call_)(Component&, MethodKey);
};

using Task = Method<void>;
using RoutineTask = Method<Routine>;

/// A piece of behaviour on a scene object, which owns it. Make one with GameObject::Add.
class Component : public Tracked {
 public:
  /// Once, when the object is first active. The place for static `instance` fields.
  virtual void OnCreate() {}
  /// Whenever it becomes enabled on an active object, and when it stops being so.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  /// Once, before the first update, after whoever made it has set its fields.
  virtual void Start() {}
  /// Every time::kFixedStep of game time.
  virtual void FixedStep() {}
  /// Every frame, also at time scale 0, in the order in which components were made.
  virtual void Update() {}
  /// Every frame, after updates, routines and tweens.
  virtual void Animate() {}
  /// Only if it was created.
  virtual void OnDestroy() {}

  /// The player leaves the app, returns to it, or ends it.
  virtual void OnPause() {}
  virtual void OnResume() {}
  virtual void OnQuit() {}

  /// The pointer went down on this object's collider; is still down (every frame, wherever it is
  /// by now); was lifted over the same collider; was lifted anywhere.
  virtual void OnPress() {}
  virtual void OnDrag() {}
  virtual void OnReleaseOver() {}
  virtual void OnRelease() {}

  /// Never null once the component has been added, which is after its constructor.
  GameObject* Owner() const { return owner_; }
  /// Grows in the order in which components were made.
  uint64_t Serial() const { return serial_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, and on an active object.
  bool IsLive() const { return live_; }

  /// Delayed calls count game time. They run while the object is hidden, and end with the
  /// component.
  void Invoke(Task task, float delay);
  void InvokeRepeating(Task task, float delay, float interval);
  void InvokeAfter(float delay, Action action);
  void Reinvoke(Task task, float delay);
  void CancelInvoke(Task task);
  void CancelAllInvokes();
  bool IsInvoking(Task task) const;

  /// A routine's first step runs inside the call that starts it. Hiding the object ends its
  /// routines, and a hidden object starts none. One that stops itself runs on to its next wait.
  RoutineHandle StartRoutine(RoutineTask task);
  RoutineHandle StartRoutine(Routine routine);
  RoutineHandle RestartRoutine(RoutineTask task);
  void StopRoutine(RoutineTask task);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  /// Wraps a callback that is handed to someone who may outlive this component: once the component
  /// is gone, calling it does nothing.
  Action WhileAlive(Task task);
  template <class Callback>
  requires(!std::is_member_pointer_v<Callback>) auto WhileAlive(Callback callback) {
    return [self = Ref(this), callback = std::move(callback)](auto&&... args) {
      if (self) callback(std::forward<decltype(args)>(args)...);
    };
  }

 private:
  friend class GameObject;
  friend class World;

  /// Sends whichever of OnCreate, OnEnable and OnDisable is due.
  void Refresh();

  GameObject* owner_ = nullptr;
  uint64_t serial_ = 0;
  bool enabled_ = true;
  bool underConstruction_ = false;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  bool doomed_ = false;
  bool dead_ = false;
};

}  // namespace engine
