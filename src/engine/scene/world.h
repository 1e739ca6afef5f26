#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/failure.h"
#include "engine/scene/game_object.h"

namespace engine {

/// Owns every object and takes components through their lives. Internal to the engine.
///
/// Callbacks may make and destroy things at any time. Lists therefore only grow during a frame,
/// are walked by index, and are compacted when the dead are freed, between callbacks.
class World {
 public:
  static World& Get();

  GameObject* NewObject();
  void Register(Component& component, GameObject::Calls calls, NeedsCheck needs);
  /// `what` names the scene that is built, for the report of a missing need. A template's copy is
  /// named by its root.
  void Build(const Action& build, std::string_view what = {});
  void QueueStart(Component& component) { unstarted_.emplace_back(&component); }

  void RunStarts();
  void RunFixedSteps();
  void RunUpdates() { Run(updating_, &Component::Update); }
  void RunAnimation() { Run(animating_, &Component::Animate); }
  /// Calls every created component on an active object.
  void NotifyAll(void (Component::*notice)());

  void Doom(GameObject& object);
  void Doom(Component& component);
  void Keep(GameObject& object) { object.Root()->keptAcrossScenes_ = true; }
  void DoomScene(bool evenKept);
  void DestroyDoomed();

  const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }
  const std::vector<Component*>& Components() const { return components_; }

  static void Call(Component& component, void (Component::*callback)()) {
    Guarded(typeid(component), [&] { (component.*callback)(); });
  }

 private:
  void Run(const std::vector<Component*>& list, void (Component::*callback)());
  void Retire(GameObject& object);
  void Retire(Component& component);
  void FreeDead();
  void ReportMissingNeeds(const Component& component, NeedsCheck needs) const;

  // All in the order of making.
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_, fixedStepping_, updating_, animating_;

  struct Unwoken {
    Ref<Component> component;
    NeedsCheck needs;
  };
  std::vector<Unwoken> underConstruction_;
  std::vector<Ref<Component>> unstarted_;
  std::vector<GameObject*> doomedObjects_;
  std::vector<Component*> doomedComponents_;
  /// Retired, and freed at the end of DestroyDoomed.
  std::vector<GameObject*> deadObjects_;
  std::vector<Component*> deadComponents_;
  int buildDepth_ = 0;
  std::string building_;
  uint64_t nextSerial_ = 1;
  double unsteppedTime_ = 0;
};

}  // namespace engine
