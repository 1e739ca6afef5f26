/*
 * Sends each read and write to the cloud store or the local preferences, as one flag decides.
 * `Init` restores the flag from the stored permission, and `OnPermission` raises it when the
 * player agrees. The permission and the conflicting save go straight to the local preferences,
 * since they are needed before the cloud store is in use.
 */
#include "foundation/distributed_prefs.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/cloud_store.h"
#include "platform/json.h"
#include "platform/preferences.h"

namespace game {
namespace {

using platform::Preferences;

platform::CloudStore& Cloud() { return platform::CloudStore::Current(); }

}  // namespace

void DistributedPrefs::Init() {
  state_ = static_cast<State>(Preferences::GetInt(PrefsKey));
  if (state_ == State::Allowed) useDistributedStorage_ = true;
  if (!useDistributedStorage_) return;

  // Read before the cloud store starts, so that a conflict it reports replaces this older one and
  // not the reverse.
  pendingSave_ = Preferences::GetString(ConflictPrefsKey);
  Cloud().Initialize(&OnSaveConflict);
}

// Asking again before an answer drops the earlier callback. The Asked state is held in memory
// only; the answer is what gets stored.
void DistributedPrefs::AskForPermission(std::function<void()> callback) {
  onPermissionReceived_ = std::move(callback);
  state_ = State::Asked;
  Cloud().ShowPrompt(&OnPermission);
}

void DistributedPrefs::OnPermission(bool allowed) {
  state_ = allowed ? State::Allowed : State::NotAllowed;
  if (allowed) {
    useDistributedStorage_ = true;
    Cloud().Initialize(&OnSaveConflict);
  }
  Preferences::SetInt(PrefsKey, static_cast<int>(state_));
  Preferences::Save();
  // The member is emptied before the call, so a callback that asks again does not lose its new
  // callback.
  if (const auto callback = std::exchange(onPermissionReceived_, nullptr)) callback();
}

void DistributedPrefs::OnSaveConflict(std::string_view content) {
  const auto document = platform::ParseJson(content);
  // Content that does not parse, or has no "Main" or a null one, is ignored and leaves the earlier
  // pending save in place.
  if (!document || !document->contains("Main") || document->at("Main").is_null()) return;

  pendingSave_ = content;
  Preferences::SetString(ConflictPrefsKey, content);
  // Saved at once, so the conflict is still there for `Init` after a restart.
  Preferences::Save();
}

int DistributedPrefs::GetInt(std::string_view key, int defaultValue) {
  return useDistributedStorage_ ? Cloud().GetInt(key, defaultValue)
                                : Preferences::GetInt(key, defaultValue);
}

float DistributedPrefs::GetFloat(std::string_view key, float defaultValue) {
  return useDistributedStorage_ ? Cloud().GetFloat(key, defaultValue)
                                : Preferences::GetFloat(key, defaultValue);
}

bool DistributedPrefs::HasKey(std::string_view key) {
  return useDistributedStorage_ ? Cloud().HasKey(key) : Preferences::HasKey(key);
}

void DistributedPrefs::SetInt(std::string_view key, int value) {
  useDistributedStorage_ ? Cloud().SetInt(key, value) : Preferences::SetInt(key, value);
}

void DistributedPrefs::SetFloat(std::string_view key, float value) {
  useDistributedStorage_ ? Cloud().SetFloat(key, value) : Preferences::SetFloat(key, value);
}

void DistributedPrefs::DeleteKey(std::string_view key) {
  useDistributedStorage_ ? Cloud().DeleteKey(key) : Preferences::DeleteKey(key);
}

void DistributedPrefs::DeleteAll() {
  useDistributedStorage_ ? Cloud().DeleteAll() : Preferences::DeleteAll();
}

void DistributedPrefs::Save() { useDistributedStorage_ ? Cloud().Save() : Preferences::Save(); }

}  // namespace game
