#include "platform/calendar.h"

#include <algorithm>
#include <charconv>
#include <ctime>

#include <fmt/format.h>

namespace platform {
namespace {

using namespace std::chrono;

std::optional<DateTime> timeWhenSet;
duration<double> sinceSet;

bool HasDateTimeForm(std::string_view text) {
  constexpr std::string_view kForm = "0000-00-00 00:00:00";
  return std::ranges::equal(text, kForm, [](char c, char form) {
    return form == '0' ? c >= '0' && c <= '9' : c == form;
  });
}

}  // namespace

DateTime Calendar::Now() {
  if (timeWhenSet) return *timeWhenSet + round<milliseconds>(sinceSet);
  return DateTime(floor<milliseconds>(system_clock::now().time_since_epoch()) + UtcOffset());
}

DateTime Calendar::Today() { return floor<days>(Now()); }

year_month_day Calendar::DateOf(DateTime time) { return year_month_day(floor<days>(time)); }

seconds Calendar::UtcOffset() {
  if (timeWhenSet) return 0s;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return seconds(local.tm_gmtoff);
}

void Calendar::Set(DateTime now) {
  timeWhenSet = now;
  sinceSet = 0s;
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
  if (!HasDateTimeForm(text)) return std::nullopt;
  const auto numberAt = [&](size_t offset) {
    int number = 0;
    std::from_chars(text.data() + offset, text.data() + text.size(), number);
    return number;
  };
  const year_month_day date = year(numberAt(0)) / numberAt(5) / numberAt(8);
  const hours hour(numberAt(11));
  const minutes minute(numberAt(14));
  const seconds second(numberAt(17));
  if (!date.ok() || hour >= 24h || minute >= 60min || second >= 60s) return std::nullopt;
  return local_days(date) + hour + minute + second;
}

}  // namespace platform
