/*
 * Sends each read and write of a value to one of two stores, chosen by the flag that the factory
 * functions set.
 */
#include "foundation/stored_value.h"

#include "foundation/distributed_prefs.h"
#include "foundation/saturating.h"
#include "platform/preferences.h"

namespace game {

using platform::Preferences;

StoredValue StoredValue::Local(std::string key, int fallback) {
  return {std::move(key), fallback, false};
}

StoredValue StoredValue::Distributed(std::string key, int fallback) {
  return {std::move(key), fallback, true};
}

StoredValue::StoredValue(std::string key, int fallback, bool isDistributed)
    : key_(std::move(key)), fallback_(fallback), isDistributed_(isDistributed) {}

int StoredValue::Get() const {
  return isDistributed_ ? DistributedPrefs::GetInt(key_, fallback_)
                        : Preferences::GetInt(key_, fallback_);
}

// The save covers this value's own store only, so something staged in the other store still waits
// for a save there.
void StoredValue::Set(int value) const {
  Stage(value);
  isDistributed_ ? DistributedPrefs::Save() : Preferences::Save();
}

// Stops at the limits of int: adding 5 to the largest int leaves it unchanged.
void StoredValue::Add(int amount) const { Set(SaturatingAdd(Get(), amount)); }

void StoredValue::Stage(int value) const {
  isDistributed_ ? DistributedPrefs::SetInt(key_, value) : Preferences::SetInt(key_, value);
}

}  // namespace game
