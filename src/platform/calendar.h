#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A reading of the clock on the player's wall.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

/// Local date and time, in one form whatever the user's locale: "2026-03-02 10:00:00".
class Calendar {
 public:
  static constexpr DateTime kEarliest = std::chrono::local_days(std::chrono::year(1) / 1 / 1);

  static DateTime Now();
  /// Today at midnight.
  static DateTime Today();
  /// Today as the text that once-a-day features store and compare.
  static std::string TodayStamp() { return Format(Today()); }
  static std::chrono::year_month_day DateOf(DateTime time);

  /// Local time less universal time at that reading of the clock, which can differ from one day to
  /// the next when the clocks go forward or back. It is zero for a calendar that has been set,
  /// until it is given a zone.
  static std::chrono::seconds UtcOffsetAt(DateTime local);

  /// Leaves the system's clock for one that moves only by Advance.
  static void Set(DateTime now);
  /// Gives the calendar the offsets of a zone, written as the TZ variable takes it:
  /// "CET-1CEST,M3.5.0,M10.5.0/3".
  static void SetZone(const std::string& zone);
  /// Does nothing to the system's clock.
  static void Advance(double seconds);

  static std::string Format(DateTime time);
  static std::optional<DateTime> Parse(std::string_view text);
  static DateTime ParseOrEarliest(std::string_view text) { return Parse(text).value_or(kEarliest); }
};

}  // namespace platform
