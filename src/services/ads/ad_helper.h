#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zanth::Ads {

enum class MediationSource { heyzap, adMob };
/// The most grown-up content that an ad may have.
enum class AdContentFiltering { None, G, PG, T, MA };

std::string NameOf(MediationSource source);
std::string NameOf(AdContentFiltering filter);

/// The ad library's switches and stored settings, and what follows from the player's age.
class AdHelper {
 public:
  static constexpr float kLargestPhoneInches = 6;

  static inline bool testModeEnabled = false;
  /// While either is set, no banner is loaded.
  static inline bool bannerIsLoading = false;
  static inline bool bannerInitialized = false;
  /// Whether a banner is up. The game shows none, so it stays false.
  static inline bool bannerLoaded = false;
  /// This version of the app is to show no ads.
  static inline bool currentAppVersionNoAds = false;

  /// Named in every request while test mode is on.
  static std::vector<std::string> testDevices();

  static AdContentFiltering AdContentFilteringVal();
  static void SetAdContentFilteringVal(AdContentFiltering filter);
  static MediationSource MediationSrc();
  static void SetMediationSrc(MediationSource source);
  /// Version codes. The stored list reads back with a 0 at its end.
  static std::vector<int> AppVersionNoAds();
  static void SetAppVersionNoAds(const std::vector<int>& versions);

  /// Stores the player's age, and the content filter that suits it and the app's own rating.
  static void SetAgeFilter(std::chrono::year_month_day birthDate);
  static int DateToAge(std::chrono::year_month_day birthDate);
  /// The age that decides the filter in the given scenario.
  static int AgeSelector(std::string_view scenario, int age);
  static AdContentFiltering AgeToAdmobFilter(int age);
  /// Nothing when the tag is not in use. An unknown age counts as a child's.
  static std::optional<bool> GetTagForChildDirectedTreatmentVal();
  static std::optional<bool> Gettag_for_under_age_of_consentVal();

  /// False until the library has been given a test.
  static bool IsConnected();

  static float GetScreenInchSize();
  static bool CanFitTabletBanner();
  static bool IsTablet();

 private:
  static inline AdContentFiltering adContentFiltering_ = AdContentFiltering::None;
};

}  // namespace Zanth::Ads
