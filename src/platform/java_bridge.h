#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

class JavaObject;

/// An argument, a result or a field. The first alternative is Java's null, and its void.
using JavaValue = std::variant<std::monostate, bool, int, std::int64_t, float, std::string,
                               std::shared_ptr<JavaObject>>;
using JavaArguments = std::span<const JavaValue>;
using JavaMethods = std::map<std::string, std::function<JavaValue(JavaArguments)>, std::less<>>;

/// There is no such class, method or field, or a value is not of the type asked for.
class JavaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <typename T>
const T& FromJava(const JavaValue& value) {
  if (const T* held = std::get_if<T>(&value)) return *held;
  throw JavaError("A Java value is not of the expected type");
}

/// For plug-ins: the argument at `index`, counted from 0.
template <typename T>
const T& JavaArgument(JavaArguments arguments, size_t index) {
  if (index >= arguments.size()) throw JavaError("A Java call has too few arguments");
  return FromJava<T>(arguments[index]);
}

/// An object whose public fields are set by name.
class JavaObject {
 public:
  explicit JavaObject(std::string className) : className_(std::move(className)) {}

  const std::string& ClassName() const { return className_; }
  void Set(std::string field, JavaValue value) { fields_[std::move(field)] = std::move(value); }

  template <typename T>
  const T& Get(std::string_view field) const {
    return FromJava<T>(Field(field));
  }

 private:
  const JavaValue& Field(std::string_view field) const;

  std::string className_;
  std::map<std::string, JavaValue, std::less<>> fields_;
};

/// A class of a native plug-in, reached by its full dotted name. Main thread only.
class JavaClass {
 public:
  /// Whether the system that we present as has Java: Android, outside the editor.
  static bool IsBridgeAvailable();

  /// Adds a class to the stand-ins of plugins/, or replaces one of them.
  static void Define(std::string name, JavaMethods staticMethods = {});

  /// Throws JavaError when there is no such class.
  explicit JavaClass(std::string name);

  /// `CallStatic<int>("getVersionCode")`; without a type, the result is dropped.
  template <typename Result = void, typename... Arguments>
  Result CallStatic(std::string_view method, Arguments&&... arguments) const {
    const std::vector<JavaValue> values{JavaValue(std::forward<Arguments>(arguments))...};
    [[maybe_unused]] const JavaValue result = Call(method, values);
    if constexpr (!std::is_void_v<Result>) return FromJava<Result>(result);
  }

  JavaValue Call(std::string_view method, JavaArguments arguments) const;

  std::shared_ptr<JavaObject> New() const { return std::make_shared<JavaObject>(name_); }

 private:
  std::string name_;
};

}  // namespace platform
