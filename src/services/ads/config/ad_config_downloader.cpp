/*
 * Puts a policy in place at once and then tries to better it from the server. Init loads the
 * stored copy, or the packaged one if that is absent or unreadable, and starts the download unless
 * the address is still awaited. The download runs as a routine, frame by frame, beside two time
 * limits. A limit that runs out sets isFinished_, which releases whoever waits, but the request
 * itself goes on.
 */
#include "services/ads/config/ad_config_downloader.h"

#include <array>

#include <fmt/format.h>

#include "platform/http.h"
#include "platform/preferences.h"
#include "platform/resources.h"
#include "services/ads/ad_helper.h"
#include "services/ads/ad_parameters.h"
#include "services/common/document_error.h"
#include "services/common/logger.h"
#include "services/common/start_up_patience.h"
#include "services/common/text.h"

namespace Zanth::Ads::Internal {
namespace {

constexpr const char* kLogTag = "[AdConfigDownloader] ";
// Indexed by ConfigSource, so the order must match the enum's.
constexpr std::array<const char*, 4> kSourceNames = {"Unspecified", "Local", "Saved", "Remote"};

/// Logs `complaint`, and why, when the text cannot be used.
std::optional<AdConfig> Map(const std::string& json, const std::string& complaint) {
  try {
    return AdConfig::FromJson(json);
  } catch (const DocumentError& error) {
    Logger::LogError(kLogTag, complaint + error.what());
    return std::nullopt;
  }
}

}  // namespace

engine::Ref<AdConfigDownloader> AdConfigDownloader::Create(engine::Ref<engine::GameObject> parent) {
  return engine::GameObject::Create("Zanth.Ads.Internal.AdConfigDownloader", parent)
      ->Add<AdConfigDownloader>();
}

// Writes the parsed policy out again rather than keeping the server's text, so only what AdConfig
// knows of is stored.
void AdConfigDownloader::SaveConfig(const AdConfig& config) {
  platform::Preferences::SetString(ConfigKey, config.ToJson());
}

bool AdConfigDownloader::IsInternetAvailable() { return AdHelper::IsConnected(); }

void AdConfigDownloader::Init() {
  // Must come before the download, which may take its address from the policy loaded here.
  LoadConfig();
  if (!AdParameters::current.waitForConfigUrl) StartDownloadNewConfig();
}

void AdConfigDownloader::StartRemoteTimeout() {
  // The exchange sets the flag and gives its former value, so a second call cannot refill the
  // time: with a limit of 5 seconds of which 3 are spent, 2 remain.
  if (std::exchange(remoteTimeoutStarted_, true)) {
    return Logger::LogWarning(kLogTag, "Trying to start remote timeout again");
  }
  remoteTimeout_ = float(currentConfig_->remoteTimeout);
}

// A stored copy that cannot be read is logged and then treated as if there were none.
void AdConfigDownloader::LoadConfig() {
  const std::string stored = platform::Preferences::GetString(ConfigKey);
  if (stored.empty()) {
    Logger::Log(kLogTag, "No saved config");
  } else if (const auto config = Map(stored, "Loaded config is invalid: ")) {
    return Use(*config, ConfigSource::Saved);
  }
  LoadLocalConfig();
}

// A failure changes nothing. On a first load the empty policy then stays, with its source
// Unspecified, and IsConfigValid gives false.
void AdConfigDownloader::LoadLocalConfig() {
  Logger::Log(kLogTag, "Loading local config");
  const auto text = platform::Resources::LoadText(LocalConfigResourcePath);
  if (!text) return Logger::LogError(kLogTag, "Fatal error, local config [AdConfig] not found");
  if (text->empty()) return Logger::LogError(kLogTag, "Local config is invalid: Empty");
  if (const auto config = Map(*text, "Local config is invalid: ")) {
    Use(*config, ConfigSource::Local);
    Logger::Log(kLogTag, "Local config loaded successfully");
  }
}

engine::Routine AdConfigDownloader::DownloadNewConfig() {
  hasDownloadedConfig_ = false;
  const bool isOnline = IsInternetAvailable();
  // One address is enough, either configUrl or the policy's own; configUrl wins if both are there.
  if (!isOnline || (configUrl.empty() && !currentConfig_->HasConfigUrl())) {
    Logger::LogWarning(kLogTag, isOnline ? "Couldnt download config: No url"
                                         : "Couldnt download config: No internet");
    co_return MarkAsTimedOut();
  }

  isDownloadingConfig_ = true;
  // Clears what an earlier attempt left, so that this answer may become the current policy if it
  // is in time.
  configDownloadTimedOut_ = false;
  const platform::HttpRequest request(configUrl.empty() ? currentConfig_->remoteConfigUrl
                                                        : configUrl);
  const StartUpPatience patience;
  while (!request.IsDone()) {
    // Counts down only after StartRemoteTimeout. Until then StartUpPatience alone limits the wait.
    if (remoteTimeoutStarted_) remoteTimeout_ -= engine::time::Delta();
    // Marking does not leave the loop: the answer is still awaited, so that it can be stored for
    // the next run. Later frames may mark again, to the same effect.
    if (patience.HasRunOut() || (remoteTimeoutStarted_ && remoteTimeout_ <= 0)) MarkAsTimedOut();
    co_await engine::NextFrame();
  }

  isDownloadingConfig_ = false;
  if (request.Error().empty()) {
    TakeDownload(request.Text());
  } else {
    Logger::LogError(kLogTag, "Error downloading config: " + request.Error());
  }
  // Also reached after an error or an unusable answer, since the policy loaded before then remains
  // the one for this run.
  isFinished_ = true;
}

void AdConfigDownloader::TakeDownload(const std::string& body) {
  if (body.empty()) return Logger::LogError(kLogTag, "Config downloaded, but it's empty!");
  // Set before parsing: it tells that a body came, not that it could be used.
  hasDownloadedConfig_ = true;
  const auto config = Map(body, "Config downloaded, but it's invalid: ");
  if (!config) return;
  const char* outcome = configDownloadTimedOut_
                            ? "] downloaded successfully after timeout, saving for next session"
                            : "] downloaded successfully, setting as current";
  Logger::Log(kLogTag, "Config [" + config->id + outcome);
  // A late policy skips this step and is only saved, so the rules do not change once the run has
  // gone on without it.
  if (!configDownloadTimedOut_) Use(*config, ConfigSource::Remote);
  SaveConfig(*config);
}

// Puts a new object in place instead of changing the old one, so whoever still holds the earlier
// pointer keeps an unchanged policy.
void AdConfigDownloader::Use(AdConfig config, ConfigSource source) {
  currentConfig_ = std::make_shared<AdConfig>(std::move(config));
  currentConfigSource_ = source;
}

std::string AdConfigDownloader::GetDebugString(bool verbose) const {
  return fmt::format(
      "\nIs waiting for url: {}\nUrl override: {}\nIs downloading config: {}"
      "\nHas downloaded config: {}\nDownload timed out: {}\nCurrent config source: {}"
      "\nIs finished: {}\nIs valid: {}{}",
      Truth(AdParameters::current.waitForConfigUrl), configUrl, Truth(isDownloadingConfig_),
      Truth(hasDownloadedConfig_), Truth(configDownloadTimedOut_),
      kSourceNames[size_t(currentConfigSource_)], Truth(isFinished_), Truth(IsConfigValid()),
      verbose ? "\n\nCurrent config:\n" + currentConfig_->ToJson(/*indented=*/true)
              : "\nCurrent config id: " + currentConfig_->id);
}

}  // namespace Zanth::Ads::Internal
