// The manager's state, written out for a developer.

#include <fmt/format.h>

#include "services/ads/config/ad_config_downloader.h"
#include "services/ads/manager/ad_manager_base.h"
#include "services/ads/sources/mock_ad_setter.h"
#include "services/common/text.h"

namespace Zanth::Ads {
namespace {

// Stands between two sections only, so the report neither starts nor ends with it.
constexpr const char* kRule = "\n-------------\n";

}  // namespace

// Builds the report as a list of sections and joins them. The section of the ad source is an empty
// string until adSetterInitialized_ is set, so two rules then follow each other with a blank line
// between them.
std::string AdManagerCore::GetDebugString() const {
  // Before Init there is no configHandler_, and nearly every section below reads it.
  if (!configHandler_) return "\nConfig valid: False\n-------------\nDownloader info:-";
  const auto downloader = configHandler_->downloader;
  const std::string sections[] = {
      fmt::format("\nConfig valid: {}", Truth(configHandler_->config != nullptr)),
      fmt::format("Downloader info:{}\nDevice locale: {}", downloader->GetDebugString(),
                  configHandler_->currentLocale),
      DescribeConfig(),
      fmt::format("Timeouts: R{} | S{} | P{}\nVersion blacklisted: {}\nAds enabled: {}"
                  "\nUses mock ads: {}\nRequesting ready: {} | Delayed: {}",
                  downloader->RemoteTimeoutLeft(), snrTimeoutLeft_, customPrefsTimeoutLeft_,
                  Truth(AdHelper::currentAppVersionNoAds), Truth(AdsEnabled()),
                  Truth(dynamic_cast<const MockAdSetter*>(adSetter_.get())),
                  Truth(isRequestingReady_), Truth(AdParameters::current.delayInitialRequests)),
      configHandler_->GetDebugString(),
      adSetterInitialized_ ? adSetter_->GetDebugString() : "",
      "Request queue:" + DescribeQueue(),
  };
  return fmt::to_string(fmt::join(sections, kRule));
}

// Reads the config through configHandler_, so it may only be called once Init has made one.
std::string AdManagerCore::DescribeConfig() const {
  const Internal::AdConfig& config = *configHandler_->config;
  std::string versions;
  // Each version is followed by a comma, the last one too: 12 and 15 give "12, 15, ". An empty
  // list gives an empty string.
  for (const int version : config.appVersionNoAds) versions += fmt::format("{}, ", version);
  return fmt::format("Config ad source: {}\nConfig appVersionNoAds: {}\nAd Content Filtering: {}",
                     config.mediationSwitch, versions, config.maxAdContentRating);
}

// The front of the queue is the request being worked on, since AdRequestQueueCoro removes it only
// after the wait for it has ended. The others are listed in the order in which they will be asked
// for.
std::string AdManagerCore::DescribeQueue() const {
  if (adRequestQueue_.empty()) return "-";
  std::string line = fmt::format("Working ({}) | Queued: ", RequestName(adRequestQueue_.front()));
  for (size_t i = 1; i < adRequestQueue_.size(); ++i) {
    line += fmt::format("{}, ", RequestName(adRequestQueue_[i]));
  }
  return line;
}

}  // namespace Zanth::Ads
