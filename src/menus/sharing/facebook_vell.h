#pragma once

#include "foundation/stored_value.h"

namespace game {

/// The stored result of the last mission, for sharing.
class FacebookVell {
 public:
  static int RewardNormal() { return kRewardNormal.Get(); }
  static void SetRewardNormal(int value) { kRewardNormal.Set(value); }
  static int RewardGold() { return kRewardGold.Get(); }
  static void SetRewardGold(int value) { kRewardGold.Set(value); }
  static int Kills() { return kKills.Get(); }
  static void SetKills(int value) { kKills.Set(value); }
  static int Headshods() { return kHeadshods.Get(); }
  static void SetHeadshods(int value) { kHeadshods.Set(value); }
  static int CriticalHits() { return kCriticalHits.Get(); }
  static void SetCriticalHits(int value) { kCriticalHits.Set(value); }
  static bool BossMission() { return kBossMission.IsSet(); }
  static void SetBossMission(bool value) { kBossMission.Set(value); }
  static int MissionRank() { return kMissionRank.Get(); }
  static void SetMissionRank(int value) { kMissionRank.Set(value); }
  static int HpSaved() { return kHpSaved.Get(); }
  static void SetHpSaved(int value) { kHpSaved.Set(value); }

 private:
  static inline const auto kRewardNormal = StoredValue::Local("RewardNormal");
  static inline const auto kRewardGold = StoredValue::Local("RewardGold");
  static inline const auto kKills = StoredValue::Local("FKills");
  static inline const auto kHeadshods = StoredValue::Local("FHeadshods");
  static inline const auto kCriticalHits = StoredValue::Local("FCriticalHits");
  static inline const auto kBossMission = StoredValue::Local("BossMission");
  static inline const auto kMissionRank = StoredValue::Local("FMissionRank", 1);
  static inline const auto kHpSaved = StoredValue::Local("HpSaved");
};

}  // namespace game
