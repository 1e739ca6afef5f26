#pragma once

#include <span>
#include <string>

#include "services/notifications/notification.h"

namespace Zanth::Notifications::Internal {

/// One system's way of posting notifications. What a system cannot do, it leaves undone.
class INotificationSetter {
 public:
  virtual ~INotificationSetter() = default;

  virtual void Init(bool /*logsEnabled*/) {}
  /// The notification that the player opened the app from.
  virtual int GetCurrentStartNotifId() const = 0;
  virtual std::string GetCurrentStartNotifIdString() const {
    return std::to_string(GetCurrentStartNotifId());
  }
  virtual void InitChannels(std::span<const NotificationChannel> /*channels*/) {}
  virtual void SetNotification(const Notification& /*notification*/) {}
  virtual void Remove(std::span<const int> /*ids*/) {}
  virtual void RemoveAll(bool /*clearExisting*/) {}
  virtual void SetTileNotificationWP8(int /*id*/, platform::DateTime /*dateTime*/) {}
};

/// The native plug-in.
class NotificationsAndroid {
 public:
  static void Init(bool logsEnabled);
  static int GetCurrNum();
  static void CreateChannel(const NotificationChannel& channel);
  static void SetNotification(const Notification& notif);
  static void Remove(std::span<const int> ids);
  static void Remove(int id);
  static void RemoveAll(bool clearExisting);
  /// Since the Unix epoch, by the offset from universal time that holds at that moment.
  static std::int64_t GetMillisFromDate(platform::DateTime date);
};

class NotificationSetterAndroid : public INotificationSetter {
 public:
  void Init(bool logsEnabled) override { NotificationsAndroid::Init(logsEnabled); }
  int GetCurrentStartNotifId() const override { return NotificationsAndroid::GetCurrNum(); }
  void InitChannels(std::span<const NotificationChannel> channels) override {
    for (const auto& channel : channels) NotificationsAndroid::CreateChannel(channel);
  }
  void SetNotification(const Notification& notification) override {
    NotificationsAndroid::SetNotification(notification);
  }
  void Remove(std::span<const int> ids) override { NotificationsAndroid::Remove(ids); }
  void RemoveAll(bool clearExisting) override { NotificationsAndroid::RemoveAll(clearExisting); }
};

class NotificationSetterIos : public INotificationSetter {
 public:
  int GetCurrentStartNotifId() const override { return -1; }
  std::string GetCurrentStartNotifIdString() const override { return {}; }
};

class NotificationSetterNull : public INotificationSetter {
 public:
  int GetCurrentStartNotifId() const override { return 0; }
};

}  // namespace Zanth::Notifications::Internal
