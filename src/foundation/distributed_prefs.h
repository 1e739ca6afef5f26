#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace game {

/// The store for progress that should follow the player to other devices. It uses the cloud store
/// once the player has allowed that, and the local preferences until then. Writes are not saved.
class DistributedPrefs {
 public:
  enum class State { NotAsked, Asked, NotAllowed, Allowed };

  /// Both keys are always local.
  static constexpr std::string_view PrefsKey = "DiPre";
  static constexpr std::string_view ConflictPrefsKey = "SaveConflict";

  static void Init();

  static bool CanAsk() { return false; }
  /// `callback` runs once the player has answered.
  static void AskForPermission(std::function<void()> callback);
  static State Permission() { return state_; }

  /// The last save that another device sent, waiting to be resolved.
  static const std::string& PendingSave() { return pendingSave_; }

  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static bool HasKey(std::string_view key);

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void DeleteKey(std::string_view key);
  /// While the local store is in use, this wipes its local-only keys too.
  static void DeleteAll();
  static void Save();

 private:
  static void OnPermission(bool allowed);
  static void OnSaveConflict(std::string_view content);

  static inline State state_ = State::NotAsked;
  static inline bool useDistributedStorage_ = false;
  static inline std::function<void()> onPermissionReceived_;
  static inline std::string pendingSave_;
};

}  // namespace game
