#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"

namespace engine {

/// Runs `build` and only then wakes the components that it added, so that they find their fields
/// set, and those on objects that it hid stay asleep. Scenes and templates are built this way.
void Build(const Action& build);

/// Builds a fresh copy of something and returns its root.
using Template = std::function<Ref<GameObject>()>;

Ref<GameObject> Instantiate(const Template& source);
Ref<GameObject> Instantiate(const Template& source, Vec3 position, Quat rotation = kNoRotation);
/// The copy keeps its local pose under `parent`, and takes the parent's layer.
Ref<GameObject> Instantiate(const Template& source, Ref<GameObject> parent);

/// For code that has no scene to set its fields. Finding an unknown name throws.
void RegisterTemplate(std::string name, Template source);
const Template& FindTemplate(std::string_view name);

/// Happens at the end of the frame. Asking twice, or for something that is gone, is harmless.
void Destroy(Ref<GameObject> object);
void Destroy(Ref<GameObject> object, float delay);
void DestroyComponent(Ref<Component> component);

/// Spares the object's root, and all under it, when a scene is loaded.
void KeepAcrossScenes(Ref<GameObject> object);

void RegisterScene(std::string name, Action build);
/// Replaces the scene before the next frame. Of several requests in a frame the last one holds.
/// An unknown name throws.
void LoadScene(std::string_view name);

struct SceneLoad {
  bool isDone = false;
  float progress = 0;
};
/// Lets the present scene show for a few frames first.
std::shared_ptr<const SceneLoad> LoadSceneInBackground(std::string_view name);

const std::string& SceneName();

/// The finders see only active objects, in the order in which they were made.
Ref<GameObject> FindObject(std::string_view name);
Ref<GameObject> FindWithTag(std::string_view tag);

/// Every component, hidden or not. Adding one invalidates the span.
std::span<Component* const> AllComponents();

template <class T>
std::vector<Ref<T>> FindAll() {
  std::vector<Ref<T>> found;
  for (Component* component : AllComponents()) {
    if (!component->Owner()->IsActiveInScene()) continue;
    if (auto* match = dynamic_cast<T*>(component)) found.emplace_back(match, component);
  }
  return found;
}

template <class T>
Ref<T> Find() {
  const auto found = FindAll<T>();
  return found.empty() ? Ref<T>() : found.front();
}

}  // namespace engine
