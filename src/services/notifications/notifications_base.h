/*
 * Stands between an app's notifications component and the system's back end. A derived class
 * supplies its channels through InitChannels and calls InitInternal once before it schedules
 * anything. After that, requests are passed straight to notifSetter, while channels_ stays here
 * for lookups by id.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"
#include "services/notifications/back_ends.h"

namespace Zanth::Notifications::Internal {

/// Holds an app's channels, and passes its notifications on to the system.
class NotificationsBase : public engine::Component {
 public:
  // Android's unless replaced. A replacement belongs before InitInternal, as only the setter held
  // then is initialised and given the channels.
  std::unique_ptr<INotificationSetter> notifSetter = std::make_unique<NotificationSetterAndroid>();

  void InitInternal(bool enableLogs) {
    notifSetter->Init(enableLogs);
    // Must come before the next line, which passes on whatever channels_ holds by then.
    InitChannels();
    notifSetter->InitChannels(channels_);
  }

  void SetNotification(const Notification& notification) {
    notifSetter->SetNotification(notification);
  }
  void Remove(std::span<const int> ids) { notifSetter->Remove(ids); }
  /// With `clearExisting`, also those that are showing already.
  void RemoveAll(bool clearExisting) { notifSetter->RemoveAll(clearExisting); }
  void SetTileNotificationWP8(int id, platform::DateTime dateTime) {
    notifSetter->SetTileNotificationWP8(id, dateTime);
  }
  int GetCurrentStartNotifId() const { return notifSetter->GetCurrentStartNotifId(); }
  std::string GetCurrentStartNotifIdString() const {
    return std::to_string(GetCurrentStartNotifId());
  }

  // Gives a copy, so changing it leaves channels_ alone. An unknown id gives nullopt, and of
  // duplicates the first is found.
  std::optional<NotificationChannel> GetChannel(std::string_view id) const {
    const auto found = std::ranges::find(channels_, id, &NotificationChannel::Id);
    return found == channels_.end() ? std::nullopt : std::optional(*found);
  }
  std::string GetTag() const { return "[" + Owner()->name + "] "; }

 protected:
  /// Fills `channels_`.
  virtual void InitChannels() = 0;

  std::vector<NotificationChannel> channels_;
};

}  // namespace Zanth::Notifications::Internal
