#include "services/ads/modules/java_class_bridge.h"

#include "services/common/logger.h"

namespace Zanth::Ads::Internal {

JavaClassBridge::JavaClassBridge(std::string className) {
  if (platform::JavaClass::IsBridgeAvailable()) {
    obj_.emplace(std::move(className));
  } else {
    Logger::LogWarning("[JavaClassBridge] ", "Binding not loaded");
  }
}

platform::JavaValue JavaClassBridge::Call(std::string_view methodName,
                                          platform::JavaArguments args) const {
  return obj_ ? obj_->Call(methodName, args) : platform::JavaValue();
}

}  // namespace Zanth::Ads::Internal
