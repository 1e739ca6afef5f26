#pragma once

#include "engine/core/failure.h"
#include "engine/scene/scene.h"

namespace Zanth {

/// The base of a component class T that has one instance, on an object named after it. The instance
/// is made when it is first asked for, and outlives every scene.
template <class T, class Base = engine::Component>
class KeptSingleton : public Base {
 public:
  /// Empty once the app is quitting.
  static engine::Ref<T> Instance() {
    if (!instance_ && !applicationIsQuiting) instance_ = CreateNew();
    return instance_;
  }

  static engine::Ref<T> CreateNew() {
    const auto object = engine::GameObject::Create(engine::ClassName(typeid(T)));
    engine::KeepAcrossScenes(object);
    return object->template Add<T>();
  }

  void OnDestroy() override { OnDestroyInternal(); }

 protected:
  virtual void OnDestroyInternal() { applicationIsQuiting = true; }

 private:
  static inline engine::Ref<T> instance_;
  static inline bool applicationIsQuiting = false;
};

}  // namespace Zanth
