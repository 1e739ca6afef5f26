#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/calendar.h"
#include "platform/data_folder.h"
#include "platform/plugins/notifications_plugin.h"

namespace support {

/// What the notifications plug-in has in the data folder.
inline nlohmann::json StoredNotifications() {
  return nlohmann::json::parse(
      platform::DataFolder::ReadText(platform::kNotificationsFile).value());
}

/// When the pending reminders are due in universal time, in the order of their ids: "03-06 17:00".
inline std::vector<std::string> ReminderTimes() {
  std::vector<std::string> times;
  const nlohmann::json stored = StoredNotifications();
  for (const auto& reminder : stored.at("pending")) {
    const std::chrono::milliseconds due(reminder.at("millisToFire").get<std::int64_t>());
    times.push_back(platform::Calendar::Format(platform::DateTime(due)).substr(5, 11));
  }
  return times;
}

}  // namespace support
