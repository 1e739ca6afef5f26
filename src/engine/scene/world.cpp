/*
 * Takes objects and components from registration, through their callbacks, to release. Register
 * files a component under each call it asks for, and Build holds new ones back until the outermost
 * build is done. RunStarts sets started_, without which Run passes a component over. Doom only
 * queues; DestroyDoomed retires what is queued and then frees it. Since that shortens the lists,
 * it must not be called from inside a callback that Run is making.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/time.h"

namespace engine {

World& World::Get() {
  // Never destroyed, so that no component's destructor runs among the program's static ones.
  static World& world = *new World;
  return world;
}

GameObject* World::NewObject() { return objects_.emplace_back(new GameObject).get(); }

void World::Register(Component& component, GameObject::Calls calls, NeedsCheck needs) {
  component.serial_ = nextSerial_++;
  // One that joins already dead is queued for freeing here, since Retire turns back at dead_
  // before it would queue it.
  if (component.dead_) deadComponents_.push_back(&component);
  components_.push_back(&component);
  if (calls.fixedStep) fixedStepping_.push_back(&component);
  if (calls.update) updating_.push_back(&component);
  if (calls.animate) animating_.push_back(&component);

  if (buildDepth_ > 0) {
    component.underConstruction_ = true;
    underConstruction_.push_back({&component, needs});
  } else {
    component.Refresh();
  }
}

void World::Build(const Action& build, std::string_view what) {
  std::exception_ptr error;
  if (buildDepth_++ == 0) building_ = what;
  try {
    build();
  } catch (...) {
    error = std::current_exception();
  }
  if (--buildDepth_ == 0) {
    // Swapped out first, so that a build begun during these loops fills a fresh list and not the
    // one being walked.
    const auto built = std::exchange(underConstruction_, {});
    for (const auto& [component, needs] : built) {
      if (component && needs) ReportMissingNeeds(*component, needs);
    }
    for (const auto& [component, needs] : built) {
      component->underConstruction_ = false;
      component->Refresh();
    }
  }
  // Held back until here, so that a failed build still refreshes the components it did register.
  if (error) std::rethrow_exception(error);
}

/// In one line a field: `Level_04: Mission/GameController.Win is not set`.
void World::ReportMissingNeeds(const Component& component, NeedsCheck needs) const {
  std::vector<std::string_view> missing;
  needs(component, missing);
  if (missing.empty()) return;
  std::string path = ClassName(typeid(component));
  const GameObject* object = component.owner_;
  for (; object; object = object->parent_) path = object->name + "/" + path;
  const std::string& where = building_.empty() ? component.owner_->Root()->name : building_;
  for (const std::string_view field : missing) {
    ReportFault(fmt::format("{}: {}.{} is not set", where, path, field));
  }
}

void World::RunStarts() {
  // The size is read anew each time, so what a Start queues is started in the same pass. One that
  // was queued twice starts once, thanks to started_.
  for (size_t i = 0; i < unstarted_.size(); ++i) {
    Component* component = unstarted_[i].Get();
    if (!component || !component->live_ || component->started_) continue;
    component->started_ = true;
    Call(*component, &Component::Start);
  }
  unstarted_.clear();
}

void World::RunFixedSteps() {
  unsteppedTime_ += time::Delta();
  // What is left over waits for the next frame: if the step were 0.02, a backlog of 0.05 would
  // give two steps and keep 0.01.
  for (; unsteppedTime_ >= time::kFixedStep; unsteppedTime_ -= time::kFixedStep) {
    Run(fixedStepping_, &Component::FixedStep);
  }
}

void World::Run(const std::vector<Component*>& list, void (Component::*callback)()) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i]->live_ && list[i]->started_) Call(*list[i], callback);
  }
}

void World::NotifyAll(void (Component::*notice)()) {
  // The count is taken beforehand, so components that a notice adds are not told.
  for (size_t i = 0, count = components_.size(); i < count; ++i) {
    Component& component = *components_[i];
    if (component.created_ && component.owner_->activeInScene_) Call(component, notice);
  }
}

void World::Doom(GameObject& object) {
  if (!std::exchange(object.doomed_, true)) doomedObjects_.push_back(&object);
}

void World::Doom(Component& component) {
  if (!std::exchange(component.doomed_, true)) doomedComponents_.push_back(&component);
}

void World::DoomScene(bool evenKept) {
  for (const auto& object : objects_) {
    // Roots are enough, as Retire goes down to the children.
    if (!object->parent_ && (evenKept || !object->keptAcrossScenes_)) Doom(*object);
  }
}

void World::DestroyDoomed() {
  // Everything is told before anything is freed, so last words may still reach their neighbours.
  while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
    // The list is taken out whole, because OnDestroy may doom more; the outer loop comes round for
    // those.
    for (Component* component : std::exchange(doomedComponents_, {})) Retire(*component);
    for (GameObject* object : std::exchange(doomedObjects_, {})) Retire(*object);
  }
  FreeDead();
}

void World::Retire(GameObject& object) {
  if (std::exchange(object.dead_, true)) return;
  deadObjects_.push_back(&object);
  for (size_t i = 0; i < object.components_.size(); ++i) Retire(*object.components_[i]);
  // A copy, since OnDestroy may change children_. A child that has moved to another parent
  // meanwhile is spared.
  for (GameObject* child : std::vector(object.children_)) {
    if (child->parent_ == &object) Retire(*child);
  }
}

void World::Retire(Component& component) {
  if (std::exchange(component.dead_, true)) return;
  deadComponents_.push_back(&component);
  component.Refresh();
  if (component.created_) Call(component, &Component::OnDestroy);
}

/// Only the dead and those who lost a part are visited: the long lists are searched by address,
/// which leaves the living in a crowded scene untouched.
void World::FreeDead() {
  if (deadObjects_.empty() && deadComponents_.empty()) return;
  std::vector<GameObject*> bereaved;
  for (const Component* component : deadComponents_) bereaved.push_back(component->owner_);
  for (const GameObject* object : deadObjects_) {
    if (object->parent_) bereaved.push_back(object->parent_);
  }
  std::ranges::sort(bereaved);
  bereaved.erase(std::ranges::unique(bereaved).begin(), bereaved.end());
  const auto isDead = [](const auto& thing) { return thing->dead_; };
  for (GameObject* object : bereaved) {
    if (object->dead_) continue;
    std::erase_if(object->components_, isDead);
    std::erase_if(object->children_, isDead);
  }

  const auto among = [](auto& dead) {
    std::ranges::sort(dead);
    // Compares addresses and does not read dead_, since the loop above may already have released
    // the component. The lambda refers to the sorted list, which must stay as it is until it is
    // cleared below.
    return [&dead](const auto& thing) { return std::ranges::binary_search(dead, &*thing); };
  };
  const auto isDeadComponent = among(deadComponents_);
  for (auto* list : {&components_, &fixedStepping_, &updating_, &animating_}) {
    std::erase_if(*list, isDeadComponent);
  }
  std::erase_if(objects_, among(deadObjects_));
  deadComponents_.clear();
  deadObjects_.clear();
}

}  // namespace engine
