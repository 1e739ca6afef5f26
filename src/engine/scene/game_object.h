#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/layer.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Whether a component class keeps one of Component's per-frame calls as it is, so that the frame
/// can spare it that call. A class that hides the call in some other way counts as overriding it.
template <class T>
concept InheritsFixedStep = std::same_as<decltype(&T::FixedStep), void (Component::*)()>;
template <class T>
concept InheritsUpdate = std::same_as<decltype(&T::Update), void (Component::*)()>;
template <class T>
concept InheritsAnimate = std::same_as<decltype(&T::Animate), void (Component::*)()>;

/// A thing in the scene: a place in a tree of transforms, with components that give it behaviour.
/// The scene owns it; everyone else holds a Ref.
class GameObject final : public Tracked {
 public:
  std::string name;
  std::string tag;

  /// A new, active object. A child takes its parent's layer.
  static Ref<GameObject> Create(std::string name, Ref<GameObject> parent = {},
                                Vec3 localPosition = Vec3(0));
  Ref<GameObject> AddChild(std::string name, Vec3 localPosition = Vec3(0));

  template <std::derived_from<Component> T, class... Args>
  Ref<T> Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    const Ref<T> added = component.get();
    Attach(std::move(component), CallsOf<T>(), NeedsCheckOf<T>());
    return added;
  }

  /// The first component of a class or interface; empty if there is none.
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return {match, component.get()};
    }
    return {};
  }

  /// These three look at this object first, and at hidden objects too.
  template <class T>
  Ref<T> GetInParents() const {
    const Ref<T> own = Get<T>();
    return own || !parent_ ? own : parent_->GetInParents<T>();
  }
  template <class T>
  Ref<T> GetInChildren() const {
    Ref<T> found = Get<T>();
    for (size_t i = 0; !found && i < children_.size(); ++i)
      found = children_[i]->GetInChildren<T>();
    return found;
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren() const {
    std::vector<Ref<T>> found;
    Collect(found);
    return found;
  }

  std::span<const std::unique_ptr<Component>> Components() const { return components_; }

  /// Its own switch. It takes part in the game only while all its parents are active as well.
  bool IsActive() const { return active_; }
  bool IsActiveInScene() const { return activeInScene_; }
  void SetActive(bool active);

  Layer GetLayer() const { return layer_; }
  /// Also of everything under it.
  void SetLayer(Layer layer);

  Ref<GameObject> Parent() const { return parent_; }
  Ref<GameObject> Root();
  /// Changes when a child is added or moved away, so don't do either while walking it.
  std::span<GameObject* const> Children() const { return children_; }
  /// The first object of that name at any depth under this one.
  Ref<GameObject> FindChild(std::string_view name) const;

  enum class Keep { WorldPose, LocalPose };
  /// An empty `parent` makes it a root.
  void SetParent(Ref<GameObject> parent, Keep keep = Keep::WorldPose);

  const Pose& LocalPose() const { return local_; }
  Vec3 LocalPosition() const { return local_.position; }
  Quat LocalRotation() const { return local_.rotation; }
  Vec3 LocalEuler() const { return EulerAngles(local_.rotation); }
  Vec3 LocalScale() const { return local_.scale; }
  void SetLocalPose(const Pose& pose);
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(engine::Euler(degrees)); }
  void SetLocalScale(Vec3 scale);

  const Pose& WorldPose() const;
  Vec3 Position() const { return WorldPose().position; }
  Quat Rotation() const { return WorldPose().rotation; }
  Vec3 Euler() const { return EulerAngles(Rotation()); }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(engine::Euler(degrees)); }

  /// Along and about its own axes.
  void Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }
  void Rotate(Vec3 degrees) { SetLocalRotation(local_.rotation * engine::Euler(degrees)); }
  void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

 private:
  friend class Component;
  friend class World;

  /// The per-frame calls that a class overrides. It is spared the others.
  struct Calls {
    bool fixedStep, update, animate;
  };
  template <class T>
  static constexpr Calls CallsOf() {
    return {!InheritsFixedStep<T>, !InheritsUpdate<T>, !InheritsAnimate<T>};
  }

  template <class T>
  void Collect(std::vector<Ref<T>>& found) const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get()))
        found.emplace_back(match, component.get());
    }
    for (const GameObject* child : children_) child->Collect(found);
  }

  GameObject() = default;
  void Attach(std::unique_ptr<Component> component, Calls calls, NeedsCheck needs);
  void RefreshActive();
  void SpreadActive(std::vector<Component*>& affected);
  void MarkMoved();

  Pose local_;
  mutable Pose world_;
  /// When set, it is set on everything under this object too.
  mutable bool worldIsStale_ = true;
  bool active_ = true;
  bool activeInScene_ = true;
  bool keptAcrossScenes_ = false;
  bool doomed_ = false;
  bool dead_ = false;
  Layer layer_ = kWorldLayer;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
