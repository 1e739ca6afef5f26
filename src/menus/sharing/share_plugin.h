#pragma once

#include <string>

#include "platform/java_bridge.h"

namespace game {

/// The way to the phone's own share sheet and mail app.
class SharePlugin {
 public:
  static void Share(const std::string& recipient, const std::string& subject,
                    const std::string& message, const std::string& filePath, bool emailAppsOnly) {
    Plugin().CallStatic("share", recipient, subject, message, filePath, emailAppsOnly);
  }
  static bool CanShare(bool emailAppsOnly) {
    return Plugin().CallStatic<bool>("canShare", emailAppsOnly);
  }

 private:
  static platform::JavaClass Plugin() {
    return platform::JavaClass("com.zanthworks.shareintent.SharePlugin");
  }
};

}  // namespace game
