#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/preferences.h"

namespace platform {

/// The phone's cloud key-value store. As it stands this is the store of a phone that has none:
/// reads answer from the local preferences, all else does nothing, and the prompt never answers.
class CloudStore {
 public:
  static CloudStore& Current() { return *Slot(); }
  static void Install(std::unique_ptr<CloudStore> store) { Slot() = std::move(store); }

  virtual ~CloudStore() = default;

  /// `onChanged` gets the content, as JSON, whenever another device has changed it.
  using ChangeHandler = std::function<void(std::string_view content)>;
  virtual void Initialize(ChangeHandler /*onChanged*/) {}

  /// Asks the player whether progress may be kept in the cloud.
  using AnswerHandler = std::function<void(bool allowed)>;
  virtual void ShowPrompt(AnswerHandler /*onAnswer*/) {}

  virtual bool HasKey(std::string_view key) { return Preferences::HasKey(key); }
  virtual int GetInt(std::string_view key, int fallback) {
    return Preferences::GetInt(key, fallback);
  }
  virtual float GetFloat(std::string_view key, float fallback) {
    return Preferences::GetFloat(key, fallback);
  }
  virtual std::string GetString(std::string_view key, std::string_view fallback) {
    return Preferences::GetString(key, fallback);
  }

  virtual void SetInt(std::string_view /*key*/, int /*value*/) {}
  virtual void SetFloat(std::string_view /*key*/, float /*value*/) {}
  virtual void DeleteKey(std::string_view /*key*/) {}
  virtual void DeleteAll() {}
  virtual void Save() {}

 private:
  static std::unique_ptr<CloudStore>& Slot() {
    static auto store = std::make_unique<CloudStore>();
    return store;
  }
};

}  // namespace platform
