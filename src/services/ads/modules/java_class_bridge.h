#pragma once

#include <optional>
#include <string>

#include "platform/java_bridge.h"

namespace Zanth::Ads::Internal {

/// The static methods of one Java class. Where the system has no Java, every call does nothing.
class JavaClassBridge {
 public:
  explicit JavaClassBridge(std::string className);

  void CallStatic(std::string_view methodName, platform::JavaArguments args = {}) const {
    Call(methodName, args);
  }

  /// Gives nothing for Java's null. A result of another type throws.
  template <class Result>
  std::optional<Result> CallStatic(std::string_view methodName,
                                   platform::JavaArguments args = {}) const {
    const platform::JavaValue result = Call(methodName, args);
    if (std::holds_alternative<std::monostate>(result)) return std::nullopt;
    return platform::FromJava<Result>(result);
  }

 private:
  /// Binds the platform's Java bridge for all of them, when it has one.
  static void SetType();
  platform::JavaValue Call(std::string_view methodName, platform::JavaArguments args) const;

  static inline bool isBound_ = false;

  std::optional<platform::JavaClass> obj_;
};

}  // namespace Zanth::Ads::Internal
