#pragma once

#include <string>

namespace game {

/// One integer of the player's progress: its key, its default and the store that it belongs to.
/// Nothing is cached. A flag is stored as 1 or 0.
class StoredValue {
 public:
  /// A value that stays on this device.
  static StoredValue Local(std::string key, int fallback = 0);
  /// A value that follows the player, through DistributedPrefs.
  static StoredValue Distributed(std::string key, int fallback = 0);

  int Get() const;
  bool IsSet() const { return Get() == 1; }

  /// Writes and saves.
  void Set(int value) const;
  void Add(int amount) const;

  /// Writes without saving, so that the value is committed together with what is saved next.
  void Stage(int value) const;

 private:
  StoredValue(std::string key, int fallback, bool isDistributed);

  std::string key_;
  int fallback_;
  bool isDistributed_;
};

}  // namespace game
