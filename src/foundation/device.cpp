/*
 * Answers questions about connection, memory and screen shape. The screen getters go through
 * `MeasureScreen`, which caches its results in static fields.
 */
#include "foundation/device.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "foundation/stored_value.h"
#include "platform/system.h"

namespace game {
namespace {

const auto kLowMemory = StoredValue::Local("lowMemoryDevice", 1);

}  // namespace

bool Device::IsConnected() { return platform::System::IsOnline(); }

void Device::MeasureScreen() {
  // `RatioOf` never gives RatioUnset, so one measurement ends the measuring; a later resize or
  // rotation goes unnoticed.
  if (screenAspect != ScreenRatio::RatioUnset) return;
  const engine::Vec2 size = engine::screen::Size();
  screenAspectRaw = std::max(size.x, size.y) / std::min(size.x, size.y);
  // At 1080 by 1920 the raw aspect is 1.78 and this is 0.5625.
  uiRange = size.y < size.x ? screenAspectRaw : 1 / screenAspectRaw;
  screenAspect = RatioOf(screenAspectRaw);
}

float Device::UIRange() {
  MeasureScreen();
  return uiRange;
}

float Device::ScreenAspectRaw() {
  MeasureScreen();
  return screenAspectRaw;
}

ScreenRatio Device::ScreenAspect() {
  MeasureScreen();
  return screenAspect;
}

// Each limit lies just under the next ratio: 1.5 passes 1.49 and gives Ratio32. Anything above
// 1.74 counts as Ratio169, however long.
ScreenRatio Device::RatioOf(float longOverShort) {
  if (longOverShort <= 1.49f) return ScreenRatio::Ratio43;
  if (longOverShort <= 1.59f) return ScreenRatio::Ratio32;
  if (longOverShort <= 1.74f) return ScreenRatio::Ratio1610;
  return ScreenRatio::Ratio169;
}

bool Device::lowMemoryDevice() { return kLowMemory.IsSet(); }

void Device::SetLowMemoryDevice(bool low) { kLowMemory.Set(low); }

}  // namespace game
