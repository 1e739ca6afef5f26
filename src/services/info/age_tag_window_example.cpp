/*
 * Fills three dropdowns with days, months and years, and turns what is picked in them into a date
 * for the ads' age filter. List positions stand for values: Select turns a date into positions,
 * and SelectedDate turns them back through ParseDate. OnCreate must run first, as both directions
 * count years from newestYear_.
 */
#include "services/info/age_tag_window_example.h"

#include <fmt/format.h>

#include "engine/widgets/dropdown.h"
#include "platform/calendar.h"
#include "platform/system.h"
#include "services/ads/ad_helper.h"
#include "services/ads/age/age_tag_manager.h"
#include "services/common/text.h"

namespace game {
namespace {

using platform::Calendar;
using Date = std::chrono::year_month_day;

// The day list is the same for each month, so 31 FEB can be picked; no check comes before
// ParseDate.
constexpr int kMostDays = 31;
constexpr int kOldestAge = 150;

/// Reads a date by a pattern of day, month and year with a separator: "dd.MM.yyyy".
std::optional<Date> ParseDate(const std::string& text, std::string_view pattern) {
  // Only the pattern's third character is used, as the separator; the order is fixed. "05.03.1990"
  // is passed on as "1990-03-05 00:00:00".
  const auto parts = Zanth::Split(text, std::string(1, pattern.at(2)));
  if (parts.size() != 3) return std::nullopt;
  const auto time = Calendar::Parse(fmt::format("{}-{}-{} 00:00:00", parts[2], parts[1], parts[0]));
  return time ? std::optional(Calendar::DateOf(*time)) : std::nullopt;
}

}  // namespace

void AgeTagWindowExample::OnCreate() {
  newestYear_ = int(Calendar::DateOf(Calendar::Now()).year());
  // The empty entry takes position 0, so positions in the day and month lists equal the day and
  // month numbers.
  day->options = year->options = {""};
  for (int d = 1; d <= kMostDays; ++d) day->options.push_back(fmt::format("{:02}", d));
  month->options = {"",    "JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                    "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  for (int age = 0; age <= kOldestAge; ++age) {
    year->options.push_back(std::to_string(newestYear_ - age));
  }

  const auto& config = Zanth::Ads::AgeTagManager::currentConfig;
  const auto suggested =
      config.AutoComplete ? ParseDate(config.DefaultDate, "dd.MM.yyyy") : std::nullopt;
  // Done last, since the lists must hold their entries before a position is set.
  suggested ? Select(*suggested) : SetEmptyDate();
}

void AgeTagWindowExample::Show() {
  parent->SetActive(true);
  WindowShown.Fire();
}

void AgeTagWindowExample::Hide() {
  parent->SetActive(false);
  WindowClosed.Fire();
}

void AgeTagWindowExample::SetAge() {
  // Today itself is refused, as the comparison is strict.
  if (const auto date = SelectedDate(); date && *date < Calendar::DateOf(Calendar::Now())) {
    Zanth::Ads::AdHelper::SetAgeFilter(*date);
    return Hide();
  }
  error->text = "Wrong date!";
  errorText->SetActive(true);
  firstText->SetActive(false);
}

void AgeTagWindowExample::SetEmptyDate() {
  for (const auto& list : {day, month, year}) list->SetValue(0);
}

void AgeTagWindowExample::OpenURL() { platform::System::OpenAddress(url); }

void AgeTagWindowExample::Select(Date date) {
  day->SetValue(int(unsigned(date.day())));
  month->SetValue(int(unsigned(date.month())));
  // With 2024 as the newest year, 1990 sits at position 35; SelectedDate gets it back as 2024 - 35
  // + 1.
  year->SetValue(newestYear_ - int(date.year()) + 1);
}

std::optional<Date> AgeTagWindowExample::SelectedDate() const {
  // Without this, an empty year would be read as the year after the newest one.
  if (day->Value() == 0 || month->Value() == 0 || year->Value() == 0) return std::nullopt;
  // The lists are read as the date that they spell out.
  const std::string text =
      fmt::format("{:02}{}{:02}{}{}", day->Value(), pattern.at(2), month->Value(), pattern.at(2),
                  newestYear_ - year->Value() + 1);
  return ParseDate(text, pattern);
}

}  // namespace game
