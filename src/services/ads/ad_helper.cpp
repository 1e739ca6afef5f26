/*
 * Turns the player's age and the device's screen into ad settings, and keeps the filter, the
 * mediation source and the ad-free versions in the preferences. The main path is SetAgeFilter: a
 * birth date becomes an age, which is stored through AgeTagManager; a scenario of the current age
 * configuration picks which age counts; that age becomes the stored content filter. The tag
 * getters work out their answer on each call from the stored age and the configuration in force,
 * so a change to either shows at once.
 */
#include "services/ads/ad_helper.h"

#include <array>

#include <fmt/format.h>

#include "engine/core/screen.h"
#include "platform/calendar.h"
#include "platform/preferences.h"
#include "platform/system.h"
#include "services/ads/ad_parameters.h"
#include "services/ads/age/age_tag_manager.h"
#include "services/common/text.h"

namespace Zanth::Ads {
namespace {

using platform::Preferences;

constexpr const char* kFilterKey = "adContentFiltering";
constexpr const char* kSourceKey = "mediationSource";
constexpr const char* kNoAdsKey = "appVersionNoAds";

// The position of a name is the value of its AdContentFiltering, so both must keep the same order.
constexpr std::array<const char*, 5> kFilterNames = {"None", "G", "PG", "T", "MA"};

constexpr int kTestDeviceCount = 29;
constexpr int kCautiousAge = 3;
constexpr int kNoTag = -1;

constexpr float kUsualDpi = 170;
constexpr int kTabletBannerWidth = 728;

void Store(std::string_view key, std::string_view value) {
  Preferences::SetString(key, value);
  Preferences::Save();
}

/// A rating that is not known counts as "E".
int RatingAge() {
  const auto& ages = AgeTagManager::esrbToAge;
  const auto found = ages.find(AdParameters::current.applicationContentRating);
  return found == ages.end() ? ages.at("E") : found->second;
}

// An age that was never stored is -1 and so falls under a threshold of 13: the answer is true, not
// empty.
std::optional<bool> IsAtMost(int threshold) {
  if (threshold == kNoTag || !AgeTagManager::currentConfig.SystemEnabled) return std::nullopt;
  return AgeTagManager::GetAge() <= threshold;
}

}  // namespace

std::string NameOf(MediationSource source) {
  return source == MediationSource::heyzap ? "heyzap" : "adMob";
}

std::string NameOf(AdContentFiltering filter) { return kFilterNames.at(size_t(filter)); }

std::vector<std::string> AdHelper::testDevices() {
  std::vector<std::string> ids;
  for (int i = 1; i <= kTestDeviceCount; ++i) ids.push_back(fmt::format("C0BA5C{:026X}", i));
  return ids;
}

// Text that matches no name leaves adContentFiltering_ as it was, which is None until something
// has been read or set.
AdContentFiltering AdHelper::AdContentFilteringVal() {
  const std::string stored = Lower(Preferences::GetString(kFilterKey));
  for (size_t i = 0; i < kFilterNames.size(); ++i) {
    if (stored == Lower(kFilterNames[i])) adContentFiltering_ = AdContentFiltering(i);
  }
  return adContentFiltering_;
}

void AdHelper::SetAdContentFilteringVal(AdContentFiltering filter) {
  adContentFiltering_ = filter;
  Store(kFilterKey, NameOf(filter));
}

// Any text but exactly "heyzap" reads as adMob. Letter case counts here, unlike in the filter.
MediationSource AdHelper::MediationSrc() {
  using enum MediationSource;
  return Preferences::GetString(kSourceKey) == NameOf(heyzap) ? heyzap : adMob;
}

void AdHelper::SetMediationSrc(MediationSource source) { Store(kSourceKey, NameOf(source)); }

std::vector<int> AdHelper::AppVersionNoAds() {
  std::vector<int> versions;
  for (const std::string& piece : Split(Preferences::GetString(kNoAdsKey), ",")) {
    versions.push_back(ParseInt(piece).value_or(0));
  }
  return versions;
}

void AdHelper::SetAppVersionNoAds(const std::vector<int>& versions) {
  std::string list;
  // A comma follows each version, the last one too: {12, 15} is stored as "12,15,".
  for (const int version : versions) list += fmt::format("{},", version);
  Store(kNoAdsKey, list);
}

// With a rating of "T", which is 13, and the built-in scenarios, a player of 12 falls under
// "age<rating" and is judged by their own age, 12. A player of 20 falls under "age>rating" and is
// judged by the rating's 13. Both end with the filter T.
void AdHelper::SetAgeFilter(std::chrono::year_month_day birthDate) {
  const int age = DateToAge(birthDate);
  AgeTagManager::SetAge(age);
  const char* key = "age=rating";
  if (age != RatingAge()) key = age < RatingAge() ? "age<rating" : "age>rating";
  const auto& scenarios = AgeTagManager::currentConfig.Scenarios;
  const std::string scenario = scenarios.contains(key) ? scenarios.at(key) : "";
  SetAdContentFilteringVal(AgeToAdmobFilter(AgeSelector(scenario, age)));
}

int AdHelper::DateToAge(std::chrono::year_month_day birthDate) {
  const auto today = platform::Calendar::DateOf(platform::Calendar::Now());
  // True counts as 1 in the subtraction below. For a birth on 15 June 2010, 14 June 2024 gives
  // 2024 - 2010 - 1 = 13, and the next day gives 14.
  const bool birthdayIsAhead = today.month() / today.day() < birthDate.month() / birthDate.day();
  return int(today.year()) - int(birthDate.year()) - birthdayIsAhead;
}

int AdHelper::AgeSelector(std::string_view scenario, int age) {
  if (scenario == "user_age") return age;
  if (scenario == "content_rating") return RatingAge();
  if (scenario == "custom_age") return AgeTagManager::currentConfig.DefaultAge;
  // Names not listed above end here, and 3 leads to G, the strictest filter that AgeToAdmobFilter
  // gives.
  return kCautiousAge;
}

// 16 and over gives MA, 12 to 15 T, 7 to 11 PG. The rest gives G, including the negative age that
// a birth date in the future leads to.
AdContentFiltering AdHelper::AgeToAdmobFilter(int age) {
  if (age > 15) return AdContentFiltering::MA;
  if (age > 11) return AdContentFiltering::T;
  return age > 6 ? AdContentFiltering::PG : AdContentFiltering::G;
}

std::optional<bool> AdHelper::GetTagForChildDirectedTreatmentVal() {
  return IsAtMost(AgeTagManager::currentConfig.TagForChildDirectedTreatment);
}

std::optional<bool> AdHelper::Gettag_for_under_age_of_consentVal() {
  return IsAtMost(AgeTagManager::currentConfig.tag_for_under_age_of_consent);
}

bool AdHelper::IsConnected() {
  const auto& isConnected = AdParameters::current.isConnected;
  // Calling an empty std::function throws, so it is tested first.
  return isConnected && isConnected();
}

// The diagonal in pixels over the dots per inch. 1280 by 720 has a diagonal of about 1469, which
// at the fallback of 170 makes 8.6 inches.
float AdHelper::GetScreenInchSize() {
  return glm::length(engine::screen::Size()) / platform::System::ScreenDpi().value_or(kUsualDpi);
}

// The width must exceed the banner's: 728 fails and 729 passes.
bool AdHelper::CanFitTabletBanner() { return engine::screen::Width() > kTabletBannerWidth; }

bool AdHelper::IsTablet() {
  return GetScreenInchSize() > kLargestPhoneInches && CanFitTabletBanner();
}

}  // namespace Zanth::Ads
