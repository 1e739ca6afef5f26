/*
 * Forwards calls by name to one Java class if the platform offers a bridge. The result of the
 * search is shared by all objects; without a bridge obj_ stays empty and calls yield an empty
 * value.
 */
#include "services/ads/modules/java_class_bridge.h"

#include "services/common/logger.h"

namespace Zanth::Ads::Internal {
namespace {

constexpr std::string_view kTag = "[JavaClassBridge] ";

}  // namespace

JavaClassBridge::JavaClassBridge(std::string className) {
  // Searches again for each new object until the bridge is found.
  if (!isBound_) SetType();
  if (isBound_) {
    obj_.emplace(std::move(className));
  } else {
    Logger::LogWarning(kTag, "Binding not loaded");
  }
}

void JavaClassBridge::SetType() {
  isBound_ = platform::JavaClass::IsBridgeAvailable();
  if (!isBound_) Logger::LogError(kTag, "The Java class bridge cannot be found");
}

platform::JavaValue JavaClassBridge::Call(std::string_view methodName,
                                          platform::JavaArguments args) const {
  return obj_ ? obj_->Call(methodName, args) : platform::JavaValue();
}

}  // namespace Zanth::Ads::Internal
