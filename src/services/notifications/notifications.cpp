/*
 * Schedules weekly invitations to return when the game is paused or quit, and clears them on start
 * and on resuming. Set works out a date for each reminder day, and the public creating methods all
 * end in Schedule, which drops unsuitable dates, attaches the default channel and hands the rest
 * to the base class. Dates are on the player's clock throughout. Start must have run first, since
 * it registers the channel that Schedule looks up.
 */
#include "services/notifications/notifications.h"

#include <array>

#include "engine/scene/scene.h"
#include "foundation/global.h"

namespace game {
namespace {

namespace chrono = std::chrono;
using platform::Calendar;

constexpr const char* defaultTitle = "YOUR COUNTRY NEEDS YOU";
constexpr const char* defaultMessage = R"(SAY "YES" AND KILL ALL ZOMBIES!)";
constexpr const char* defaultStatus = "Zombies Await!";
constexpr const char* defaultChannelId = "defaultChannel";

/// A reminder's id is its place here.
constexpr std::array kReminderDays = {chrono::Friday, chrono::Saturday, chrono::Sunday,
                                      chrono::Wednesday};
constexpr int targetHour = 17;
constexpr int restrictedHourMin = 8;
constexpr int restrictedHourMax = 22;
constexpr chrono::hours kShortestAbsence{4};
constexpr chrono::minutes kShortestNotice{6};
constexpr chrono::milliseconds kWeek = chrono::weeks(1);

// Hours since that day's midnight, rounded down: 17:45 gives 17.
int HourOf(platform::DateTime date) {
  return int(chrono::floor<chrono::hours>(date - chrono::floor<chrono::days>(date)).count());
}

bool IsSuitable(platform::DateTime date) {
  return !Notifications::IsRestrictedHours(date) && !Notifications::BackData(date);
}

}  // namespace

void Notifications::Load() { engine::GameObject::Create("Notification")->Add<Notifications>(); }

void Notifications::Start() {
  Instance = this;
  engine::KeepAcrossScenes(Owner());
  InitInternal(/*enableLogs=*/false);
  // Takes back what an earlier run left scheduled.
  ClearAll();
  // Set last, so that a pause or resume arriving before setup is done does nothing.
  initialized_ = true;
}

void Notifications::InitChannels() {
  // The id must stay the one that Schedule asks for.
  channels_ = {{.Id = defaultChannelId,
                .DisplayName = "Basic notifications",
                .Description = "All of the notifications",
                .SoundEnabled = true,
                .VibrationEnabled = true}};
}

void Notifications::OnPause() {
  if (initialized_) Set();
}

void Notifications::OnResume() {
  if (initialized_) ClearAll();
}

void Notifications::Set() {
  // The setting is read at each pause, so switching reminders off takes effect the next time the
  // player leaves.
  if (!Global::Notyfication()) return;
  for (int id = 0; id < std::ssize(kReminderDays); ++id) {
    CreateNotificationNextWeekday(kReminderDays[id], targetHour, id);
  }
}

void Notifications::CreateNotificationNextWeekday(chrono::weekday day, int hour, int id) {
  DateTime date = NearestDay(day, hour);
  // Covers an hour already past today as well as one too close. On a Friday at 14:00, 17:00 is
  // three hours off, so the reminder moves to the next Friday; at 20:00 the difference is -3
  // hours, with the same result.
  if (date - Calendar::Now() < kShortestAbsence) date += kWeek;
  CreateNotification(date, defaultStatus, defaultTitle, defaultMessage, id);
}

void Notifications::CreateNotification(DateTime date, const std::string& status,
                                       const std::string& title, const std::string& message,
                                       int id) {
  Schedule({.Id = id, .TimeToFire = date, .Status = status, .Title = title, .Content = message});
}

void Notifications::CreateNotification(DateTime date, const std::string& title,
                                       const std::string& message) {
  // Schedule checks the date again; checking here as well keeps a refused date from using up an
  // id.
  if (IsSuitable(date)) CreateNotification(date, defaultStatus, title, message, currentNotifId_++);
}

void Notifications::CreateRepeatingNotification(DateTime date, const std::string& title,
                                                const std::string& message, int id) {
  // Only the first date is checked for suitability; the repeats follow a week apart. The title
  // serves as the status too.
  Schedule({.Id = id,
            .TimeToFire = date,
            .MillisToRepeat = kWeek.count(),
            .Status = title,
            .Title = title,
            .Content = message});
}

void Notifications::Schedule(Zanth::Notifications::Notification notification) {
  const DateTime date = notification.TimeToFire;
  if (!IsSuitable(date)) return;
  // The 14th at 17:00 is kept as 1417, the form HoursIsEmpty looks for.
  HoursNotif_.push_back(int(unsigned(Calendar::DateOf(date).day())) * 100 + HourOf(date));
  // Throws if the channel is not there, so InitChannels must have filled the list.
  notification.Channel = GetChannel(defaultChannelId).value();
  SetNotification(notification);
}

platform::DateTime Notifications::NearestDay(chrono::weekday dayOfWeek, int hour) {
  const auto today = chrono::floor<chrono::days>(Calendar::Now());
  // Weekday subtraction wraps round to 0 to 6 days, never backwards: on a Wednesday, Monday is 5
  // days ahead and Wednesday is 0.
  return today + (dayOfWeek - chrono::weekday(today)) + chrono::hours(hour);
}

bool Notifications::IsRestrictedHours(DateTime date) {
  // Allows 8:00 up to 21:59; the upper hour itself is already night.
  return HourOf(date) >= restrictedHourMax || HourOf(date) < restrictedHourMin;
}

bool Notifications::BackData(DateTime date) { return date < Calendar::Now() + kShortestNotice; }

bool Notifications::HoursIsEmpty(int hours) {
  return std::ranges::find(HoursNotif_, hours) == HoursNotif_.end();
}

}  // namespace game
