#pragma once

#include <string_view>

#include "platform/java_bridge.h"

namespace platform {

/// In the data folder: an object with "channels" and "pending", each holding records by their ids.
inline constexpr std::string_view kNotificationsFile = "notifications.json";

/// Keeps channels and pending notifications, and shows none. A record replaces one of the same id.
JavaMethods NotificationsPlugin();

}  // namespace platform
