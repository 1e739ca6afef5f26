#include "foundation/device.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "foundation/stored_value.h"
#include "platform/system.h"

namespace game {
namespace {

const auto kLowMemory = StoredValue::Local("lowMemoryDevice", 1);

engine::Vec2 FirstScreenSize() {
  static const engine::Vec2 size = engine::screen::Size();
  return size;
}

}  // namespace

bool Device::IsConnected() { return platform::System::IsOnline(); }

float Device::UIRange() { return FirstScreenSize().x / FirstScreenSize().y; }

float Device::ScreenAspectRaw() {
  const engine::Vec2 size = FirstScreenSize();
  return std::max(size.x, size.y) / std::min(size.x, size.y);
}

ScreenRatio Device::RatioOf(float longOverShort) {
  if (longOverShort <= 1.49f) return ScreenRatio::Ratio43;
  if (longOverShort <= 1.59f) return ScreenRatio::Ratio32;
  if (longOverShort <= 1.74f) return ScreenRatio::Ratio1610;
  return ScreenRatio::Ratio169;
}

bool Device::lowMemoryDevice() { return kLowMemory.IsSet(); }

void Device::SetLowMemoryDevice(bool low) { kLowMemory.Set(low); }

}  // namespace game
