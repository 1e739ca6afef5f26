/*
 * Passes notifications and their channels to the Android plug-in through static Java calls.
 * Channels and notifications are copied field by field into new Java data objects, whose field
 * names must match the strings used here. Times leave as milliseconds since the Unix epoch, worked
 * out by GetMillisFromDate from the player's local time.
 */
#include "services/notifications/back_ends.h"

#include "platform/java_bridge.h"

namespace Zanth::Notifications::Internal {
namespace {

using platform::JavaClass;

struct Bridge {
  JavaClass pluginClass{"com.zanthworks.notifications.NotificationVellPlugin"};
  /// The start of 1970 on the player's clock. The epoch itself lies that day's offset from it.
  platform::DateTime startTime{};
};

const Bridge& Bound() {
  // Built on first use and kept, so the plug-in class is set up once for all calls.
  static const Bridge bridge;
  return bridge;
}

const JavaClass& Plugin() { return Bound().pluginClass; }

}  // namespace

void NotificationsAndroid::Init(bool logsEnabled) { Plugin().CallStatic("_init", logsEnabled); }

int NotificationsAndroid::GetCurrNum() { return Plugin().CallStatic<int>("_getCurrNum"); }

void NotificationsAndroid::CreateChannel(const NotificationChannel& channel) {
  const auto data = JavaClass("com.zanthworks.notifications.NotifChannelData").New();
  data->Set("id", channel.Id);
  data->Set("displayName", channel.DisplayName);
  data->Set("description", channel.Description);
  // Sent as the enumerator's number, None being 0 and High 4, so reordering the enum changes what
  // the plug-in receives.
  data->Set("importance", int(channel.Importance));
  data->Set("soundEnabled", channel.SoundEnabled);
  data->Set("customSound", channel.CustomSoundName);
  data->Set("vibrating", channel.VibrationEnabled);
  Plugin().CallStatic("_createChannel", data);
}

void NotificationsAndroid::SetNotification(const Notification& notif) {
  const NotificationChannel& channel = notif.Channel;
  const auto data = JavaClass("com.zanthworks.notifications.NotifData").New();
  data->Set("id", notif.Id);
  data->Set("millisToFire", GetMillisFromDate(notif.TimeToFire));
  data->Set("millisToRepeat", notif.MillisToRepeat);
  data->Set("status", notif.Status);
  data->Set("title", notif.Title);
  data->Set("content", notif.Content);
  data->Set("iconName", notif.IconName);
  data->Set("channelId", channel.Id);
  data->Set("clearPreviousNotifications", notif.ClearPreviousNotifications);
  data->Set("vibration", channel.VibrationEnabled);
  // The channel's importance can silence the notification: a Low channel with sound enabled sends
  // false here, though CreateChannel sends its setting unchanged.
  data->Set("soundEnabled", channel.SoundEnabled && channel.DoesImportanceAllowSounds());
  data->Set("customSoundName", channel.CustomSoundName);
  Plugin().CallStatic("_scheduleNotification", data);
}

void NotificationsAndroid::Remove(std::span<const int> ids) {
  // Each id is a plug-in call of its own; an empty span makes none.
  for (const int id : ids) Remove(id);
}

void NotificationsAndroid::Remove(int id) { Plugin().CallStatic("_clear", id, true); }

void NotificationsAndroid::RemoveAll(bool clearExisting) {
  Plugin().CallStatic("_clearAll", clearExisting);
}

std::int64_t NotificationsAndroid::GetMillisFromDate(platform::DateTime date) {
  // Each moment takes the offset of its own day, so that a reminder after the clocks change still
  // comes at the hour it was set for.
  const auto universal = date - platform::Calendar::UtcOffsetAt(date);
  // The date has already given up its offset, so startTime is taken as it stands; shifting it too
  // would count an offset twice. At two hours ahead of universal time, 02:00 on 2 January 1970
  // becomes midnight, which is 86,400,000.
  return (universal - Bound().startTime).count();
}

}  // namespace Zanth::Notifications::Internal
