/*
 * Settles the age configuration and publishes it in the static currentConfig, from which AdHelper
 * derives tags and filters. With a connection and an address the document is downloaded over
 * several frames; otherwise, or if that fails, the cached or built-in one is used. Every path ends
 * in Apply.
 */
#include "services/ads/age/age_tag_manager.h"

#include "platform/data_folder.h"
#include "platform/http.h"
#include "platform/preferences.h"
#include "services/ads/ad_helper.h"
#include "services/ads/ad_parameters.h"
#include "services/common/start_up_patience.h"

namespace Zanth::Ads {
namespace {

using platform::DataFolder;
using platform::Preferences;

constexpr const char* kAgeKey = "UserAge";

}  // namespace

int AgeTagManager::GetAge() { return Preferences::GetInt(kAgeKey, kUnknownAge); }

void AgeTagManager::SetAge(int age) {
  Preferences::SetInt(kAgeKey, age);
  Preferences::Save();
}

// isConnected is called straight away and must hold a function, since an empty one throws.
void AgeTagManager::DownloadAndSetConfig(const std::function<bool()>& isConnected) {
  if (!isConnected()) {
    NoInternetConnection.Fire();
    LoadLastOrDefault();
  } else if (AdParameters::current.ageTagConfigUrl.empty()) {
    LoadLastOrDefault();
  } else {
    StartRoutine(&AgeTagManager::DownloadData);
  }
}

void AgeTagManager::RefreshInfo() {
  age = GetAge();
  tagForChildDirectedTreatment = AdHelper::GetTagForChildDirectedTreatmentVal();
  tagForUnderAgeOfConsent = AdHelper::Gettag_for_under_age_of_consentVal();
}

engine::Routine AgeTagManager::DownloadData() {
  const platform::HttpRequest request(AdParameters::current.ageTagConfigUrl);
  const StartUpPatience patience;
  while (!request.IsDone() && !patience.HasRunOut()) co_await engine::NextFrame();
  // Running out of patience also leads to the fallback. ConfigurationFinished stays silent then,
  // as only ParseData fires it.
  if (request.IsDone() && request.Error().empty()) {
    ParseData(request.Text());
  } else {
    LoadLastOrDefault();
  }
}

void AgeTagManager::ParseData(const std::string& body) {
  const auto served = AgeTagConfig::FromJson(body);
  if (served) {
    // Written only once it has parsed, so an unusable answer cannot replace the last good
    // document.
    DataFolder::WriteText(CacheFile(), body);
    Apply(*served);
  } else {
    LoadLastOrDefault();
  }
  ConfigurationFinished.Fire(served.has_value());
}

void AgeTagManager::LoadLastOrDefault() {
  const auto cached = AgeTagConfig::FromJson(DataFolder::ReadText(CacheFile()).value_or(""));
  Apply(cached.value_or(AgeTagConfig::BuiltIn()));
}

void AgeTagManager::Apply(AgeTagConfig config) {
  currentConfig = std::move(config);
  // The tags are worked out from currentConfig, so it must be set first. The flag comes last, so
  // that whoever sees it finds the tags up to date.
  RefreshInfo();
  isConfigSet = true;
}

}  // namespace Zanth::Ads
