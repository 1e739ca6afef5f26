/*
 * Applies the debug and log switches of AdParameters::current on Android alone, reports a platform
 * that is not supported, and logs the screen measurements that it takes from AdHelper. The
 * parameters are read at the moment of the call, so they must be in place before these steps run.
 */
#include "services/ads/ad_utils.h"

#include <fmt/format.h>

#include "engine/core/screen.h"
#include "platform/system.h"
#include "services/ads/ad_helper.h"
#include "services/ads/ad_parameters.h"
#include "services/ads/modules/module_manager.h"
#include "services/common/logger.h"

namespace Zanth::Ads::Internal {
namespace {

using platform::OperatingSystem;
using platform::System;

bool IsAndroid() { return System::PresentsAs() == OperatingSystem::Android; }

}  // namespace

void AdUtils::CheckPlatform() {
  // The error is only logged; the caller goes on either way.
  if (System::PresentsAs() != OperatingSystem::Other) return;
  Logger::LogError(AdUtils::TAG,
                   "Running platform: Other is not supported in this version of AdsLib");
}

// Elsewhere testModeEnabled keeps its value, even if debug ads are asked for.
void AdUtils::SetDebugAdsSettings() {
  if (IsAndroid()) AdHelper::testModeEnabled = AdParameters::current.debugAdsEnabled;
}

void AdUtils::SetLogSettings() {
  if (!IsAndroid() || !AdParameters::current.logsEnabled) return;
  if (AdHelper::MediationSrc() != MediationSource::heyzap) return;
  for (const char* method : {"ShowDebugLogs", "ShowThirdPartyDebugLogs"}) {
    ModuleManager::RunMethod("Heyzap.HeyzapAds", method);
  }
}

float AdUtils::GetScreenInchSize() {
  const float inches = AdHelper::GetScreenInchSize();
  Logger::Log(AdUtils::TAG, fmt::format("Screen size is {}", inches));
  return inches;
}

bool AdUtils::CanFitTabletBanner() {
  Logger::Log(AdUtils::TAG, fmt::format("Screen.width is {}", engine::screen::Width()));
  return AdHelper::CanFitTabletBanner();
}

bool AdUtils::IsTablet() {
  // The width is measured, and logged, only if the size has passed, since && stops at the first
  // false.
  return GetScreenInchSize() > AdHelper::kLargestPhoneInches && CanFitTabletBanner();
}

}  // namespace Zanth::Ads::Internal
