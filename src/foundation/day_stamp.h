#pragma once

#include <string>

#include "platform/calendar.h"
#include "platform/preferences.h"

namespace game {

/// The stored day on which something that happens once a day last happened.
class DayStamp {
 public:
  explicit DayStamp(std::string key) : key_(std::move(key)) {}

  bool IsToday() const {
    return platform::Preferences::GetString(key_) == platform::Calendar::TodayStamp();
  }

  /// Writes without saving, so that the stamp is committed together with what happened.
  void StageToday() const {
    platform::Preferences::SetString(key_, platform::Calendar::TodayStamp());
  }

 private:
  std::string key_;
};

}  // namespace game
