#pragma once

#include <ranges>
#include <string_view>
#include <vector>

namespace engine {

class Component;

/// A field's name, as the compiler spells the member pointer `&Class::Field`.
template <auto Field>
constexpr std::string_view FieldName() {
  const std::string_view signature = __PRETTY_FUNCTION__;
  const std::string_view pointer = signature.substr(signature.find("Field = ") + 8);
  const std::string_view qualified = pointer.substr(0, pointer.find_first_of(";]"));
  return qualified.substr(qualified.rfind("::") + 2);
}

/// A Ref or a callback is set when it reads as true; a list, when it has something in it and all
/// of that is set.
template <class Field>
bool IsSet(const Field& field) {
  if constexpr (std::ranges::range<Field>) {
    if (std::ranges::empty(field)) return false;
    for (const auto& item : field) {
      if (!IsSet(item)) return false;
    }
    return true;
  } else {
    return static_cast<bool>(field);
  }
}

/// The fields that a component follows without looking, and that whoever builds it must therefore
/// set. A class lists them next to the fields, and leaves its optional ones out:
///
///     engine::Ref<engine::GameObject> PositionOut;
///     using Needs = engine::Needs<&GunController::PositionOut>;
///
/// A scene or template that leaves one unset is reported as it wakes, one line a field.
template <auto... Fields>
struct Needs {
  template <class T>
  static void AddMissing(const T& component, std::vector<std::string_view>& missing) {
    ((IsSet(component.*Fields) ? void() : missing.push_back(FieldName<Fields>())), ...);
  }
};

/// Adds the names of the needs that a component of class T lacks.
using NeedsCheck = void (*)(const Component&, std::vector<std::string_view>& missing);

template <class T>
constexpr NeedsCheck NeedsCheckOf() {
  if constexpr (requires { typename T::Needs; }) {
    return [](const Component& component, std::vector<std::string_view>& missing) {
      T::Needs::AddMissing(static_cast<const T&>(component), missing);
    };
  } else {
    return nullptr;
  }
}

}  // namespace engine
