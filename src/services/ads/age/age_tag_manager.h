#pragma once

#include "engine/scene/component.h"
#include "services/ads/age/age_tag_config.h"
#include "services/common/multicast.h"

namespace Zanth::Ads {

/// Finds the age configuration: the server's, or else the last good one, or else the built-in one.
class AgeTagManager : public engine::Component {
 public:
  static constexpr int kUnknownAge = -1;

  /// Until isConfigSet, it has the age system switched off.
  static inline AgeTagConfig currentConfig;
  static inline bool isConfigSet = false;
  static inline const std::map<std::string, int> esrbToAge = {
      {"E", 0}, {"E10+", 10}, {"T", 13}, {"M17+", 17}, {"AO", 18}};

  /// The server has answered; gives whether its document could be used.
  static inline Multicast<bool> ConfigurationFinished;
  static inline Multicast<> NoInternetConnection;

  /// Where the last good document is kept, in the data folder.
  std::string configPath = "/AgeConfig/";
  std::string fileName = "AgeConfig";

  /// As of the last RefreshInfo.
  int age = kUnknownAge;
  std::optional<bool> tagForChildDirectedTreatment;
  std::optional<bool> tagForUnderAgeOfConsent;

  static const char* GetTag() { return "[AgeTagManager] "; }
  std::string CacheFile() const { return configPath + fileName + ".txt"; }
  static const AgeTagConfig& GetCurrentConfig() { return currentConfig; }
  static int GetAge();
  static int GetAgeFromPrefs() { return GetAge(); }
  static void SetAge(int age);

  /// Ends by setting isConfigSet: at once if there is nobody to ask.
  void DownloadAndSetConfig(const std::function<bool()>& isConnected);
  void RefreshInfo();

 private:
  engine::Routine DownloadData();
  void ParseData(const std::string& body);
  void LoadLastOrDefault();
  void Apply(AgeTagConfig config);
};

}  // namespace Zanth::Ads
