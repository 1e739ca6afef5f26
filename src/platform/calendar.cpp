/*
 * Tells local time from either the system's clock or one that Set has put in its place, and turns
 * it into text and back. Set, SetZone and Advance change state that the whole program shares. Once
 * Set has been called, Now is the time given plus what Advance has added up since, and the
 * system's clock is not read again.
 */
#include "platform/calendar.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <ctime>

#include <fmt/format.h>

namespace platform {
namespace {

using namespace std::chrono;

std::optional<DateTime> timeWhenSet;
// Kept as a fraction and rounded only when read, so steps shorter than a millisecond still add up.
duration<double> sinceSet;
bool hasZone = false;

bool HasDateTimeForm(std::string_view text) {
  constexpr std::string_view kForm = "0000-00-00 00:00:00";
  return std::ranges::equal(text, kForm, [](char c, char form) {
    return form == '0' ? c >= '0' && c <= '9' : c == form;
  });
}

}  // namespace

DateTime Calendar::Now() {
  if (timeWhenSet) return *timeWhenSet + round<milliseconds>(sinceSet);
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return DateTime(floor<milliseconds>(system_clock::now().time_since_epoch()) +
                  seconds(local.tm_gmtoff));
}

DateTime Calendar::Today() { return floor<days>(Now()); }

// Rounds down rather than towards zero, so times before 1970 also fall on the right day.
year_month_day Calendar::DateOf(DateTime time) { return year_month_day(floor<days>(time)); }

seconds Calendar::UtcOffsetAt(DateTime local) {
  if (timeWhenSet && !hasZone) return 0s;
  const local_seconds whole = floor<seconds>(local);
  const year_month_day date(floor<days>(whole));
  const hh_mm_ss clock(whole - floor<days>(whole));
  std::tm fields{};
  // The C fields count years from 1900 and months from 0: 2026-03-02 becomes 126, 2, 2.
  fields.tm_year = int(date.year()) - 1900;
  fields.tm_mon = int(unsigned(date.month())) - 1;
  fields.tm_mday = int(unsigned(date.day()));
  fields.tm_hour = int(clock.hours().count());
  fields.tm_min = int(clock.minutes().count());
  fields.tm_sec = int(clock.seconds().count());
  // A negative value leaves mktime to work out whether summer time holds on that date.
  fields.tm_isdst = -1;
  const std::time_t universal = std::mktime(&fields);
  return universal == -1 ? 0s : seconds(fields.tm_gmtoff);
}

void Calendar::Set(DateTime now) {
  timeWhenSet = now;
  sinceSet = 0s;
}

void Calendar::SetZone(const std::string& zone) {
  setenv("TZ", zone.c_str(), 1);
  tzset();
  hasZone = true;
}

void Calendar::Advance(double seconds) { sinceSet += duration<double>(seconds); }

std::string Calendar::Format(DateTime time) {
  const year_month_day date = DateOf(time);
  const hh_mm_ss clock(time - floor<days>(time));
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int(date.year()),
                     unsigned(date.month()), unsigned(date.day()), clock.hours().count(),
                     clock.minutes().count(), clock.seconds().count());
}

std::optional<DateTime> Calendar::Parse(std::string_view text) {
  // Must come first: the fixed offsets below rely on the length and on the digits being in place.
  if (!HasDateTimeForm(text)) return std::nullopt;
  const auto numberAt = [&](size_t offset) {
    int number = 0;
    // Reading stops at the first character that is no digit, so offset 5 of "2026-03-02 10:00:00"
    // gives 3.
    std::from_chars(text.data() + offset, text.data() + text.size(), number);
    return number;
  };
  const year_month_day date = year(numberAt(0)) / numberAt(5) / numberAt(8);
  const hours hour(numberAt(11));
  const minutes minute(numberAt(14));
  const seconds second(numberAt(17));
  // The form alone lets through "2026-02-30" or an hour of 24; these are turned away here.
  if (!date.ok() || hour >= 24h || minute >= 60min || second >= 60s) return std::nullopt;
  return local_days(date) + hour + minute + second;
}

}  // namespace platform
