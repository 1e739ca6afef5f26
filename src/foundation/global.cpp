/*
 * Holds the game's settings, supplies and statistics as named stored values, with a getter and a
 * setter over each. Most setters only write, but some do more: the volume setters fire an event,
 * the last game's status updates the session's counters, and today's kills start again from zero
 * on a new day. The back action is a single slot in memory that can be chained, run and emptied.
 */
#include "foundation/global.h"

#include <algorithm>

#include "foundation/day_stamp.h"
#include "foundation/stored_value.h"
#include "services/rater/session_info.h"

namespace game {
namespace {

using Zanth::Rater::Example::SessionInfo;

// The strings are the keys of the stored values, spelling included. Changing one would lose what
// players have already saved under it.
const auto kMusicVolume = StoredValue::Local("MusicVolume", 1);
const auto kSoundVolume = StoredValue::Local("SoundVolume", 1);
const auto kNotyfication = StoredValue::Local("Notyfication", 1);
const auto kSensitivity = StoredValue::Local("Sensitivity", 3);
const auto kNoAds = StoredValue::Distributed("NoAds");

// Supplies and the armour left are local to the device, while the armour's maximum and level below
// are distributed.
const auto kGrenade = StoredValue::Local("Grenade", 5);
const auto kMedkit = StoredValue::Local("Medkit", 5);
const auto kArmor = StoredValue::Local("Armor");
const auto kArmorMAX = StoredValue::Distributed("ArmorMAX", 60);
const auto kArmorLv = StoredValue::Distributed("ArmorLv", 1);

const auto kMissionToBoss = StoredValue::Local("MissionToBoss", 5);
const auto kSesionCounter = StoredValue::Distributed("SesionCounter");
const auto kShopEntry = StoredValue::Local("ShopEntry");
const auto kPurchaseCounter = StoredValue::Local("PurchaseCounter");
const auto kRevivePurchased = StoredValue::Local("RevivePurchased");
const auto kHealthLeft = StoredValue::Local("HealthLeft");

// Running totals, kept in the distributed store so that they can follow the player.
const auto kZombieKilledTotal = StoredValue::Distributed("ZombieKilledTotal");
const auto kHeadshots = StoredValue::Distributed("Headshots");
const auto kCriticalHits = StoredValue::Distributed("CriticalHits");
const auto kHits = StoredValue::Distributed("Hits");
const auto kShots = StoredValue::Distributed("Shots");
const auto kTotalGameCounter = StoredValue::Distributed("TotalGameCounter");
const auto kMissionDone = StoredValue::Distributed("MissionDone");
const auto kMissionSDone = StoredValue::Distributed("MissionSDone");
const auto kMissionADone = StoredValue::Distributed("MissionADone");
const auto kMissionBDone = StoredValue::Distributed("MissionBDone");
const auto kMissionCDone = StoredValue::Distributed("MissionCDone");
const auto kMissionDDone = StoredValue::Distributed("MissionDDone");
const auto kBossKilled = StoredValue::Distributed("BossKilled");

const auto kFirstPurchaseBonus = StoredValue::Local("FirstPurchaseBonusReward");
const auto kKilledToday = StoredValue::Local("GetZombieKilledToday");
// The day on which today's kills were last set to zero.
const DayStamp kKillsCleared("LastClean");

// Held in memory only, so each run starts at NOPE.
LastGame lastGameStatus = LastGame::NOPE;

// Reading and writing both come through here, so whichever is first on a new day clears the old
// count. After 40 kills yesterday, a read gives 0 today. Were the setter to skip this, a 12
// written first thing today would be wiped by the next read.
const StoredValue& TodaysKills() {
  if (!kKillsCleared.IsToday()) {
    kKillsCleared.StageToday();
    kKilledToday.Set(0);
  }
  return kKilledToday;
}

}  // namespace

// Earlier actions run first: after appending A and then B, going back runs A, then B. `action` is
// called unchecked, so it must not be empty.
void Global::AppendBackAction(engine::Action action) {
  // The old action is moved into the new one before the assignment, so the chain owns it and does
  // not refer to itself.
  BackAction = [earlier = std::move(BackAction), action = std::move(action)] {
    if (earlier) earlier();
    action();
  };
}

// False means that nothing was waiting, which leaves the caller free to handle going back in its
// own way.
bool Global::RunBackAction() {
  // A copy, because the action may well replace itself.
  const engine::Action action = BackAction;
  if (!action) return false;
  action();
  BackAction = nullptr;
  return true;
}

LastGame Global::LastGameStatus() { return lastGameStatus; }

// More than a setter: each WIN or LOST counts as a finished game, so it must be called once per
// game. NOPE only resets the status.
void Global::SetLastGameStatus(LastGame status) {
  lastGameStatus = status;
  if (status == LastGame::NOPE) return;

  const bool won = status == LastGame::WIN;
  ++SessionInfo::GameCounter;
  // The balance never falls below 0: a win and two losses from 0 give 1, 0 and 0, and the next win
  // gives 1 again.
  SessionInfo::GameBalance = std::max(0, SessionInfo::GameBalance + (won ? 1 : -1));
  // Any loss ends the streak.
  SessionInfo::WonInARow = won ? SessionInfo::WonInARow + 1 : 0;
}

bool Global::FirstPurchaseBonusRewarded() { return kFirstPurchaseBonus.IsSet(); }
void Global::SetFirstPurchaseBonusRewarded(bool rewarded) {
  // Goes one way: false is ignored, so a bonus once given stays given.
  if (rewarded) kFirstPurchaseBonus.Set(true);
}

int Global::ZombieKilledToday() { return TodaysKills().Get(); }
void Global::SetZombieKilledToday(int count) { TodaysKills().Set(count); }

bool Global::MusicVolume() { return kMusicVolume.IsSet(); }
void Global::SetMusicVolume(bool on) {
  kMusicVolume.Set(on);
  // Fired after the value is stored, so that a listener reading `MusicVolume` gets the new one. It
  // fires even if the setting did not change.
  ChangeMusicVolume.Fire();
}

bool Global::SoundVolume() { return kSoundVolume.IsSet(); }
void Global::SetSoundVolume(bool on) {
  kSoundVolume.Set(on);
  // Follows the store for the same reason as the music's event.
  ChangeSoundVolume.Fire();
}

bool Global::Notyfication() { return kNotyfication.IsSet(); }
void Global::SetNotyfication(bool on) { kNotyfication.Set(on); }

int Global::Sensitivity() { return kSensitivity.Get(); }
void Global::SetSensitivity(int step) { kSensitivity.Set(step); }

bool Global::NoAds() { return kNoAds.IsSet(); }
void Global::SetNoAds(bool on) { kNoAds.Set(on); }

int Global::Grenade() { return kGrenade.Get(); }
void Global::SetGrenade(int count) { kGrenade.Set(count); }
// Changes the stored count by `count`, where `SetGrenade` replaces it: 5 and an added 3 make 8.
void Global::AddGrenades(int count) { kGrenade.Add(count); }

int Global::Medkit() { return kMedkit.Get(); }
void Global::SetMedkit(int count) { kMedkit.Set(count); }
void Global::AddMedkits(int count) { kMedkit.Add(count); }

int Global::Armor() { return kArmor.Get(); }
// Not compared with `ArmorMAX` here, so keeping within the maximum is up to the caller.
void Global::SetArmor(int points) { kArmor.Set(points); }

int Global::ArmorMAX() { return kArmorMAX.Get(); }
void Global::SetArmorMAX(int points) { kArmorMAX.Set(points); }

int Global::ArmorLv() { return kArmorLv.Get(); }
void Global::SetArmorLv(int level) { kArmorLv.Set(level); }

int Global::MissionToBoss() { return kMissionToBoss.Get(); }
void Global::SetMissionToBoss(int wins) { kMissionToBoss.Set(wins); }

int Global::SesionCounter() { return kSesionCounter.Get(); }
void Global::SetSesionCounter(int count) { kSesionCounter.Set(count); }

int Global::ShopEntry() { return kShopEntry.Get(); }
void Global::SetShopEntry(int count) { kShopEntry.Set(count); }

int Global::PurchaseCounter() { return kPurchaseCounter.Get(); }
void Global::SetPurchaseCounter(int count) { kPurchaseCounter.Set(count); }

int Global::RevivePurchased() { return kRevivePurchased.Get(); }
void Global::SetRevivePurchased(int count) { kRevivePurchased.Set(count); }

int Global::HealthLeft() { return kHealthLeft.Get(); }
void Global::SetHealthLeft(int health) { kHealthLeft.Set(health); }

int Global::ZombieKilledTotal() { return kZombieKilledTotal.Get(); }
// Separate from today's count: a caller that records a kill has to update both.
void Global::SetZombieKilledTotal(int count) { kZombieKilledTotal.Set(count); }

int Global::Headshots() { return kHeadshots.Get(); }
// Like the setters around it, this takes the new total and not an increase. To record one more,
// read the count, add one and write it back.
void Global::SetHeadshots(int count) { kHeadshots.Set(count); }

int Global::CriticalHits() { return kCriticalHits.Get(); }
void Global::SetCriticalHits(int count) { kCriticalHits.Set(count); }

int Global::Hits() { return kHits.Get(); }
void Global::SetHits(int count) { kHits.Set(count); }

int Global::Shots() { return kShots.Get(); }
void Global::SetShots(int count) { kShots.Set(count); }

int Global::TotalGameCounter() { return kTotalGameCounter.Get(); }
// Independent of the session's `GameCounter`, which `SetLastGameStatus` raises; neither changes
// the other.
void Global::SetTotalGameCounter(int count) { kTotalGameCounter.Set(count); }

int Global::MissionDone() { return kMissionDone.Get(); }
// This count and those for S, A, B, C and D are stored apart. Writing one leaves the others as
// they are, so the caller keeps them in step.
void Global::SetMissionDone(int count) { kMissionDone.Set(count); }

int Global::MissionSDone() { return kMissionSDone.Get(); }
void Global::SetMissionSDone(int count) { kMissionSDone.Set(count); }

int Global::MissionADone() { return kMissionADone.Get(); }
void Global::SetMissionADone(int count) { kMissionADone.Set(count); }

int Global::MissionBDone() { return kMissionBDone.Get(); }
void Global::SetMissionBDone(int count) { kMissionBDone.Set(count); }

int Global::MissionCDone() { return kMissionCDone.Get(); }
void Global::SetMissionCDone(int count) { kMissionCDone.Set(count); }

int Global::MissionDDone() { return kMissionDDone.Get(); }
void Global::SetMissionDDone(int count) { kMissionDDone.Set(count); }

int Global::BossKilled() { return kBossKilled.Get(); }
void Global::SetBossKilled(int count) { kBossKilled.Set(count); }

}  // namespace game
