/*
 * Builds the table that leads from a Java class name to the methods answering for it, taking each
 * plug-in's methods from its own function.
 */
#include "platform/plugins/plugins.h"

#include "platform/plugins/connectivity_plugin.h"
#include "platform/plugins/locale_plugin.h"
#include "platform/plugins/notifications_plugin.h"
#include "platform/plugins/share_plugin.h"

namespace platform {
namespace {

/// Goes up by one with every release.
constexpr int kVersionCode = 1;

JavaMethods VersionCodePlugin() {
  return {{"getVersionCode", [](JavaArguments) { return kVersionCode; }}};
}

}  // namespace

JavaClasses StandInClasses() {
  // The two data classes have entries with no methods, which keeps their names in the table. Since
  // the result is a map, the order of the entries does not matter.
  return {
      {"com.zanthworks.connectivity.VellPlugin", ConnectivityPlugin()},
      {"com.zanthworks.notifications.NotifChannelData", {}},
      {"com.zanthworks.notifications.NotifData", {}},
      {"com.zanthworks.notifications.NotificationVellPlugin", NotificationsPlugin()},
      {"com.zanthworks.localegetter.VellPlugin", LocalePlugin()},
      {"com.zanthworks.shareintent.SharePlugin", ShareIntentPlugin()},
      {"com.zanthworks.versioncodechecker.VellPlugin", VersionCodePlugin()},
  };
}

}  // namespace platform
