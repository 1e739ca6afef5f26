#pragma once

#include <mutex>

#include "engine/scene/scene.h"
#include "foundation/creation_helper.h"

namespace game {

/// The one object under which everything that outlives scenes can hang.
class PersistentAnchor {
 public:
  static engine::Ref<engine::GameObject> Get();
  static void Create();

 private:
  static inline engine::Ref<engine::GameObject> anchor_;
};

/// The base of a component class T that has one instance, made when it is first asked for.
template <class T>
class PersistentSingleton : public engine::Component {
 public:
  /// Empty once the app is quitting. An instance that is found in a scene stays that scene's.
  static engine::Ref<T> Instance() {
    if (applicationIsQuitting_) return {};
    const std::scoped_lock lock(_lock);
    if (!_instance) _instance = engine::Find<T>();
    if (!_instance) _instance = CreationHelper::SpawnScriptInstance<T>(PersistentAnchor::Get());
    return _instance;
  }

  /// Makes `candidate` the instance, or destroys its object if there is another already.
  void Set(engine::Ref<T> candidate) {
    if (_instance && _instance != candidate) return engine::Destroy(candidate->Owner());
    _instance = candidate;
    candidate->Owner()->SetParent(PersistentAnchor::Get());
  }

  void OnDestroy() override { _instance = {}; }
  void OnQuit() override { applicationIsQuitting_ = true; }

 private:
  static inline engine::Ref<T> _instance;
  /// Recursive, because a new instance may ask for itself as it is created.
  static inline std::recursive_mutex _lock;
  static inline bool applicationIsQuitting_ = false;
};

}  // namespace game
