#pragma once

#include <memory>

#include "engine/scene/game_object.h"
#include "services/ads/config/ad_config.h"

namespace Zanth::Ads::Internal {

/// Supplies the policy: the stored copy or else the built-in one, and then the server's. A download
/// that comes too late for this run is stored for the next.
class AdConfigDownloader : public engine::Component {
 public:
  enum class ConfigSource { Unspecified, Local, Saved, Remote };

  static constexpr const char* ConfigKey = "AdConfig";
  static constexpr const char* LocalConfigResourcePath = "AdConfig";

  /// Takes the place of the document's own address.
  std::string configUrl;

  static engine::Ref<AdConfigDownloader> Create(engine::Ref<engine::GameObject> parent);
  static void SaveConfig(const AdConfig& config);
  static bool IsInternetAvailable();

  void Init();
  void StartDownloadNewConfig() { StartRoutine(&AdConfigDownloader::DownloadNewConfig); }
  /// From now on the download has only the document's own time limit left.
  void StartRemoteTimeout();
  void MarkAsTimedOut() { configDownloadTimedOut_ = isFinished_ = true; }

  /// Never null.
  const std::shared_ptr<const AdConfig>& CurrentConfig() const { return currentConfig_; }
  ConfigSource CurrentConfigSource() const { return currentConfigSource_; }
  bool IsConfigValid() const { return currentConfigSource_ != ConfigSource::Unspecified; }
  /// The current configuration is the one for this run.
  bool IsFinished() const { return isFinished_; }
  float RemoteTimeoutLeft() const { return remoteTimeout_; }
  std::string GetDebugString(bool verbose = false) const;

 private:
  void LoadConfig();
  void LoadLocalConfig();
  engine::Routine DownloadNewConfig();
  void TakeDownload(const std::string& body);
  void Use(AdConfig config, ConfigSource source);

  std::shared_ptr<const AdConfig> currentConfig_ = std::make_shared<AdConfig>();
  ConfigSource currentConfigSource_ = ConfigSource::Unspecified;
  bool configDownloadTimedOut_ = false;
  bool isDownloadingConfig_ = false;
  bool hasDownloadedConfig_ = false;
  bool isFinished_ = false;
  bool remoteTimeoutStarted_ = false;
  float remoteTimeout_ = 0;
};

}  // namespace Zanth::Ads::Internal
