#pragma once

#include <string>

#include "services/ads/modules/java_class_bridge.h"

namespace Zanth::Ads::Internal {

class LocaleGetter {
 public:
  /// Such as "de-AT". Empty when the device does not say.
  static std::string GetLocale() {
    static const JavaClassBridge javaClass("com.zanthworks.localegetter.VellPlugin");
    return javaClass.CallStatic<std::string>("getCurrentLocaleString").value_or("");
  }
};

}  // namespace Zanth::Ads::Internal
