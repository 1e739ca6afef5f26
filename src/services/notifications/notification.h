/*
 * Plain data for one notification and the channel it is posted on, filled by the caller and read
 * by the back end.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/calendar.h"

namespace Zanth::Notifications {
namespace Internal {

/// A kind of notification, as the phone's settings list it.
struct NotificationChannel {
  // The order matters: DoesImportanceAllowSounds compares by it, and the Android back end sends
  // the number.
  enum class ChannelImportance { None, Min, Low, Default, High };

  std::string Id;
  ChannelImportance Importance = ChannelImportance::Default;
  std::string DisplayName;
  std::string Description;
  bool SoundEnabled = false;
  std::string CustomSoundName;
  bool VibrationEnabled = false;

  bool DoesImportanceAllowSounds() const { return Importance > ChannelImportance::Low; }
};

}  // namespace Internal

struct Notification {
  int Id = 0;
  // Made from Id at construction; changing Id later leaves it as it was.
  std::string IdString = std::to_string(Id);
  platform::DateTime TimeToFire;
  /// 0 to show it once.
  std::int64_t MillisToRepeat = 0;
  std::string Status;
  std::string Title;
  std::string Content;
  std::string IconName;
  bool ClearPreviousNotifications = true;
  Internal::NotificationChannel Channel;
};

}  // namespace Zanth::Notifications
