/*
 * Carries the outcome of a mission from the game to the screens and hooks that share it.
 * Everything is static, so a writer and a reader need no common object and may belong to different
 * scenes. The figures go through stored values declared at the end of the class, and the texts go
 * straight to the preferences. The hooks start out empty and must be tested before they are
 * called.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "foundation/stored_value.h"

namespace game {

/// The stored result of the last mission, for sharing.
class FacebookVell {
 public:
  /// Hooks for a social network: to post the message, once it is posted, and to post the result.
  static inline engine::Action Post, Posted, PostStory;
  // Like the hooks and the flag below, this is held in memory only and starts empty on each run.
  static inline std::string urlUserImage;
  /// The app has come back from a social network.
  static inline bool RunFromFaceBook = false;

  /// Stores `msg` as the message and posts it.
  static void PostMessage(std::string_view msg);

  // Returned by value, as each call reads the preferences again.
  static std::string Message();
  static void SetMessage(std::string_view text);
  static std::string Name();
  static void SetName(std::string_view text);
  static std::string Caption();
  static void SetCaption(std::string_view text);
  static std::string Description();
  static void SetDescription(std::string_view text);
  static std::string LastScene();
  static void SetLastScene(std::string_view text);

  // Yes-or-no figures are read with IsSet and numbers with Get, although both kinds are kept in
  // the same type of stored value.
  static bool FromGame() { return kFromGame.IsSet(); }
  static void SetFromGame(bool value) { kFromGame.Set(value); }
  static bool WinLastSesion() { return kWinLastSesion.IsSet(); }
  static void SetWinLastSesion(bool value) { kWinLastSesion.Set(value); }
  static int Mission() { return kMission.Get(); }
  static void SetMission(int value) { kMission.Set(value); }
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
  // The second argument is the value read before anything has been stored, so a result that was
  // never written counts as a win.
  static inline const auto kFromGame = StoredValue::Local("FromGame", true);
  static inline const auto kWinLastSesion = StoredValue::Local("WinLastSesion", true);
  static inline const auto kMission = StoredValue::Local("Mission", 1);
  static inline const auto kRewardNormal = StoredValue::Local("RewardNormal");
  static inline const auto kRewardGold = StoredValue::Local("RewardGold");
  // Some keys carry an F that the field's name lacks. The key is what finds the saved value, so
  // changing it would leave the old value behind.
  static inline const auto kKills = StoredValue::Local("FKills");
  static inline const auto kHeadshods = StoredValue::Local("FHeadshods");
  static inline const auto kCriticalHits = StoredValue::Local("FCriticalHits");
  static inline const auto kBossMission = StoredValue::Local("BossMission");
  // Rank 1 is below the first medal, which the result screen lights at rank 2, so an unwritten
  // rank shows no medals.
  static inline const auto kMissionRank = StoredValue::Local("FMissionRank", 1);
  static inline const auto kHpSaved = StoredValue::Local("HpSaved");
};

}  // namespace game
