#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "services/notifications/notifications_base.h"

namespace game {

/// The reminders that invite the player back. They are scheduled whenever the player leaves the
/// game, and taken back on returning.
class Notifications : public Zanth::Notifications::Internal::NotificationsBase {
 public:
  using DateTime = platform::DateTime;

  static inline engine::Ref<Notifications> Instance;

  /// Makes the object, which outlives scenes once it has started.
  static void Load();

  void Start() override;
  void OnPause() override;
  void OnResume() override;
  void OnQuit() override { OnPause(); }

  /// Schedules the week's four reminders, unless the player has switched them off.
  void Set();
  void ClearAll() { RemoveAll(true); }

  /// At the first such day and hour that is at least four hours away.
  void CreateNotificationNextWeekday(std::chrono::weekday day, int hour, int id);
  /// These three schedule nothing for the night, nor for the next few minutes.
  void CreateNotification(DateTime date, const std::string& status, const std::string& title,
                          const std::string& message, int id);
  void CreateNotification(DateTime date, const std::string& title, const std::string& message);
  /// Comes again every week.
  void CreateRepeatingNotification(DateTime date, const std::string& title,
                                   const std::string& message, int id);

  /// Today counts, even if the hour has passed.
  static DateTime NearestDay(std::chrono::weekday dayOfWeek, int hour);
  static bool IsRestrictedHours(DateTime date);
  /// Whether `date` is past, or too near.
  static bool BackData(DateTime date);
  /// Whether nothing was scheduled in this run for `hours`: the day of the month x 100 + the hour.
  static bool HoursIsEmpty(int hours);

 private:
  void InitChannels() override;
  void Schedule(Zanth::Notifications::Notification notification);

  static inline std::vector<int> HoursNotif_;
  bool initialized_ = false;
  int currentNotifId_ = 0;
};

}  // namespace game
