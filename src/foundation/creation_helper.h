#pragma once

#include <string_view>

#include "engine/core/failure.h"
#include "engine/scene/scene.h"

/// Copies a template, given as itself or by its registered path, and hands back one of the copy's
/// components.
namespace game::CreationHelper {

template <class T>
engine::Ref<T> Spawn(const engine::Template& source, engine::Vec3 position) {
  const auto copy = engine::Instantiate([&] {
    const auto root = source();
    root->SetPosition(position);
    return root;
  });
  return copy->template Get<T>();
}

template <class T>
engine::Ref<T> Spawn(std::string_view path, engine::Vec3 position) {
  return Spawn<T>(engine::FindTemplate(path), position);
}

/// Without a T it hands back the object. `parent` may be empty.
template <class T = engine::GameObject>
engine::Ref<T> SpawnLocal(const engine::Template& source, engine::Ref<engine::GameObject> parent,
                          engine::Vec3 localPosition) {
  engine::Ref<engine::GameObject> copy;
  engine::Build([&] {
    copy = parent ? engine::Instantiate(source, parent) : engine::Instantiate(source);
    copy->SetLocalPosition(localPosition);
  });
  if constexpr (std::same_as<T, engine::GameObject>) {
    return copy;
  } else {
    return copy->Get<T>();
  }
}

template <class T = engine::GameObject>
engine::Ref<T> SpawnLocal(std::string_view path, engine::Ref<engine::GameObject> parent,
                          engine::Vec3 localPosition) {
  return SpawnLocal<T>(engine::FindTemplate(path), parent, localPosition);
}

/// A new object that is named after T and carries one.
template <class T>
engine::Ref<T> SpawnScriptInstance(engine::Ref<engine::GameObject> parent = {}) {
  return engine::GameObject::Create(engine::ClassName(typeid(T)), parent)->template Add<T>();
}

}  // namespace game::CreationHelper
