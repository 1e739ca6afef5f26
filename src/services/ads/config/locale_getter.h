#pragma once

#include <optional>
#include <string>

#include "services/ads/modules/java_class_bridge.h"

namespace Zanth::Ads::Internal {

/// The device's locale, from the native plug-in, bound on the first question.
class LocaleGetter {
 public:
  static void Init() {
    if (initialized) return;
    javaClass.emplace("com.zanthworks.localegetter.VellPlugin");
    initialized = true;
  }

  /// Such as "de-AT". Empty when the device does not say.
  static std::string GetLocale() {
    Init();
    return javaClass->CallStatic<std::string>("getCurrentLocaleString").value_or("");
  }

 private:
  static inline std::optional<JavaClassBridge> javaClass;
  static inline bool initialized = false;
};

}  // namespace Zanth::Ads::Internal
