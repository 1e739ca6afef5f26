#pragma once

namespace Zanth::Ads::Internal {

/// The steps of the start-up that depend on the device.
class AdUtils {
 public:
  static constexpr const char* TAG = "[AdUtils] ";

  static void CheckPlatform();
  static void SetDebugAdsSettings();
  static void SetLogSettings();

  /// As AdHelper's, with a line in the log.
  static float GetScreenInchSize();
  static bool CanFitTabletBanner();
  static bool IsTablet();
};

}  // namespace Zanth::Ads::Internal
