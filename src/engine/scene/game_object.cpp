/*
 * Keeps the tree of objects and what each takes from its parents. Activity is spread down the
 * branch at once, and components are told afterwards. World poses are lazy: a change of local pose
 * marks the branch stale, and WorldPose works a pose out when asked, bringing its ancestors up to
 * date first.
 */
#include "engine/scene/game_object.h"

#include <cstring>
#include <stdexcept>
#include <utility>

#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// To the bit, so that a pose set again as it was leaves the world poses under it standing.
template <class T>
bool IsSame(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

Ref<GameObject> GameObject::Create(std::string name, Ref<GameObject> parent, Vec3 localPosition) {
  GameObject* object = World::Get().NewObject();
  object->name = std::move(name);
  object->local_.position = localPosition;
  if (parent) {
    object->layer_ = parent->layer_;
    object->SetParent(parent, Keep::LocalPose);
  }
  return object;
}

Ref<GameObject> GameObject::AddChild(std::string childName, Vec3 localPosition) {
  return Create(std::move(childName), this, localPosition);
}

void GameObject::Attach(std::unique_ptr<Component> component, Calls calls, NeedsCheck needs) {
  component->owner_ = this;
  component->dead_ = dead_;
  World::Get().Register(*components_.emplace_back(std::move(component)), calls, needs);
}

void GameObject::SetActive(bool active) {
  if (std::exchange(active_, active) != active) RefreshActive();
}

void GameObject::RefreshActive() {
  // The whole branch changes before any component hears of it, so each sees a settled scene.
  std::vector<Component*> affected;
  SpreadActive(affected);
  // Empty when an object is switched under a hidden parent. A branch without components ends here
  // too, having no routines to stop.
  if (affected.empty()) return;
  if (!activeInScene_) scheduler::StopRoutinesOfHidden();
  for (Component* component : affected) component->Refresh();
}

void GameObject::SpreadActive(std::vector<Component*>& affected) {
  const bool activeInScene = active_ && (!parent_ || parent_->activeInScene_);
  // Children look only at this flag and their own switch, so if it stands, nothing below can
  // change.
  if (activeInScene == activeInScene_) return;
  activeInScene_ = activeInScene;
  for (const auto& component : components_) affected.push_back(component.get());
  for (GameObject* child : children_) child->SpreadActive(affected);
}

void GameObject::SetLayer(Layer layer) {
  layer_ = layer;
  for (GameObject* child : children_) child->SetLayer(layer);
}

Ref<GameObject> GameObject::Root() { return parent_ ? parent_->Root() : this; }

Ref<GameObject> GameObject::FindChild(std::string_view childName) const {
  // Depth first: a match deep under the first child wins over a later direct child.
  for (GameObject* child : children_) {
    if (child->name == childName) return child;
    if (Ref<GameObject> deeper = child->FindChild(childName)) return deeper;
  }
  return {};
}

void GameObject::SetParent(Ref<GameObject> parent, Keep keep) {
  // Starts at the new parent itself, so an object cannot be its own parent either, and throws
  // before anything has changed.
  for (const GameObject* above = parent.Get(); above; above = above->parent_) {
    if (above == this) throw std::logic_error(name + " cannot be its own ancestor");
  }
  // Read while the old parent is still in place; afterwards it would give a different pose.
  const Pose world = keep == Keep::WorldPose ? WorldPose() : Pose();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent.Get();
  if (parent_) parent_->children_.push_back(this);
  if (parent_ && parent_->dead_) World::Get().Doom(*this);

  // Needed even when the setters below follow: they return early if the local value stays the
  // same, though the new parent moves the object.
  MarkMoved();
  if (keep == Keep::WorldPose) {
    SetPosition(world.position);
    SetRotation(world.rotation);
    // World scale 6 under a parent of scale 2 gives local scale 3.
    SetLocalScale(parent_ ? world.scale / parent_->WorldPose().scale : world.scale);
  }
  RefreshActive();
}

void GameObject::SetLocalPose(const Pose& pose) {
  if (IsSame(pose, local_)) return;
  local_ = pose;
  MarkMoved();
}

void GameObject::SetLocalPosition(Vec3 position) {
  if (IsSame(position, local_.position)) return;
  local_.position = position;
  MarkMoved();
}

void GameObject::SetLocalRotation(Quat rotation) {
  rotation = glm::normalize(rotation);
  if (IsSame(rotation, local_.rotation)) return;
  local_.rotation = rotation;
  MarkMoved();
}

void GameObject::SetLocalScale(Vec3 scale) {
  if (IsSame(scale, local_.scale)) return;
  local_.scale = scale;
  MarkMoved();
}

const Pose& GameObject::WorldPose() const {
  if (std::exchange(worldIsStale_, false))
    world_ = parent_ ? parent_->WorldPose() * local_ : local_;
  return world_;
}

void GameObject::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->WorldPose().Unapply(position) : position);
}

void GameObject::SetRotation(Quat rotation) {
  SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

void GameObject::MarkMoved() {
  // A stale object has only stale ones under it, so the walk can end here. WorldPose keeps this
  // true by refreshing the parent before the child.
  if (std::exchange(worldIsStale_, true)) return;
  for (GameObject* child : children_) child->MarkMoved();
}

}  // namespace engine
