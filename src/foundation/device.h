#pragma once

namespace game {

enum class ScreenRatio { Ratio43, Ratio32, Ratio1610, Ratio169, RatioUnset };

/// The few things that the game asks about the device. The screen is measured once, on first use.
class Device {
 public:
  static bool IsConnected();

  /// Width over height.
  static float UIRange();
  /// Long side over short side.
  static float ScreenAspectRaw();
  static ScreenRatio ScreenAspect();
  static ScreenRatio RatioOf(float longOverShort);

  static bool lowMemoryDevice();
  static void SetLowMemoryDevice(bool low);

 private:
  /// The screen as it was when first asked about; unset until then.
  static void MeasureScreen();
  static inline ScreenRatio screenAspect = ScreenRatio::RatioUnset;
  static inline float screenAspectRaw = 0;
  static inline float uiRange = 0;
};

}  // namespace game
