/*
 * Keeps one timed offer in the preferences and drives the button that counts it down. The end is
 * stored as a formatted moment, and the time left is worked out afresh on each request. The button
 * asks for it at every update, writes it as a clock and switches its object off at zero. Marks of
 * offers made are kept apart, one stored value for each name.
 */
#include "menus/packs/special_offer.h"

#include <regex>

#include <fmt/format.h>

#include "engine/widgets/text.h"
#include "foundation/stored_value.h"
#include "menus/menu_controller.h"
#include "menus/popups/popup_controller.h"
#include "platform/calendar.h"
#include "platform/preferences.h"

namespace game {
namespace {

using platform::Calendar;
using platform::Preferences;

constexpr std::string_view kEndKey = "offerEndDate";
constexpr std::string_view kCurrentKey = "currentSpecialOfferEvent";

/// Hours, minutes and seconds, each of at least two digits.
constexpr std::string_view kCountdown = "{0:D2}:{1:D2}:{2:D2}";

/// Writes numbered fields padded to n digits, "{0:Dn}", as fmt does, "{0:0n}".
std::string PaddedFields(std::string_view format) {
  // Turns "{0:D2}" into "{0:02}": the first group is the field's number and the second its width.
  static const std::regex kPadded(R"(\{(\d+):D(\d+)\})");
  return std::regex_replace(std::string(format), kPadded, "{$1:0$2}");
}

StoredValue MarkOf(std::string_view name) {
  return StoredValue::Local(fmt::format("specialoffer{}", name));
}

}  // namespace

// Reading has a side effect: an end that has passed is erased, so later calls return early at the
// empty string.
SpecialOfferController::Span SpecialOfferController::TimeToEndOffer() {
  const std::string end = Preferences::GetString(kEndKey);
  if (end.empty()) return Span::zero();
  const Span left = Calendar::ParseOrEarliest(end) - Calendar::Now();
  if (left > Span::zero()) return left;
  Preferences::SetString(kEndKey, "");
  return Span::zero();
}

// Storing the end and not the length lets the time run on while the app is closed.
void SpecialOfferController::SetTimeToEndOffer(Span span) {
  Preferences::SetString(kEndKey, Calendar::Format(Calendar::Now() + span));
  Preferences::Save();
}

void SpecialOfferController::SetSpecialOffer(std::string_view name) { MarkOf(name).Set(true); }

bool SpecialOfferController::SpecialOfferShowed(std::string_view name) {
  return MarkOf(name).Get() == 0;
}

std::string SpecialOfferController::GetCurrentSpecialOfferEvent() {
  return Preferences::GetString(kCurrentKey);
}

void SpecialOfferController::SetCurrentSpecialOfferEvent(std::string_view name) {
  Preferences::SetString(kCurrentKey, name);
  Preferences::Save();
}

void SpecialOfferController::RemoveSpecialOffer() {
  // A zero span stores the present moment as the end, which the next reading finds passed and
  // erases.
  SetTimeToEndOffer(Span::zero());
  SetSpecialOffer("");
  SetCurrentSpecialOfferEvent("");
}

void SpecialOfferButton::Update() {
  const auto left = SpecialOfferController::TimeToEndOffer();
  // Hours are not split into days, and fractions of a second are dropped: 93,600,500 ms shows as
  // 26:00:00.
  const std::chrono::hh_mm_ss clock(left);
  static const std::string format = PaddedFields(kCountdown);
  textMesh->text = fmt::format(fmt::runtime(format), clock.hours().count(), clock.minutes().count(),
                               clock.seconds().count());
  if (left == left.zero() || MenuController::IsTutorial) Owner()->SetActive(false);
}

float SpecialOfferButton::Clicked() {
  PopupController::RequireConnection();
  return 0;
}

}  // namespace game
