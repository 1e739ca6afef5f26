/*
 * Joins a gun's lines in the table with the player's stored state: ownership, upgrade level,
 * ammunition and heat. Purchases, unlocks, upgrade levels and the choice of weapons are only
 * staged, so they last once their store is next saved, while ammunition and heat are saved at
 * once. No timer cools a gun: each reading of the heat works out the cooling from the time that
 * has passed. An upgrade also reports progress to the achievement that shares the gun's id.
 */
#include "foundation/tables/gun_data.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "foundation/saturating.h"
#include "foundation/stored_value.h"
#include "foundation/tables/achievement_data.h"
#include "platform/calendar.h"
#include "platform/preferences.h"

namespace game {
namespace {

using platform::Calendar;
using platform::Preferences;

constexpr int kStartingClips = 2;
constexpr float kMinutesToCool = 15;
constexpr std::string_view kHeatTimeKey = "TimeOVERHEATED";

// These follow the order of the gun ids. The assertion below compares only the counts, so it would
// not notice two swapped entries.
constexpr auto kDescriptions = std::to_array<std::string_view>({
    "Russian semi-automatic pistol.\nSoviet's Union standard for\nmilitary and police since 1951 ",
    "American vintage submachine\ngun.",
    "Semi-automatic pistol.\nService pistol of Wehrmacht\nduring World War II.",
    "German assault rifle used during\nWorld War II. Trendy in 1943.",
    "Submachine gun. Favorite gun\n of the Paratroopers, platoon\nand squad leaders during\n"
    "World War II.",
    "If you want to be trendy and\non the top you must have it.",
    "Early Prototype.\nIdeal for irritating neighbors.",
    "Soviet Assault Rifle.\nUsed by the majority of\nthe member states of the\nWarsaw Pact.",
    "Submachine gun from\nCzechoslovakia.\nIdeal for small parties.",
    "Armor-piercing grenade launcher.",
    "Soviet Submachine gun.\nCommonly used by russian\ntroops during World War II.\n"
    "Box magazine version.",
    "Soviet Machine Gun.\nDesigned to Bring Happiness.",
    "Powerful submachine gun.\nRequired during\n'Prohibition Street Parties'.",
    "Perfect choice if you want\nto amuse your enemies to death.",
    "Soviet Submachine gun.\nCommonly used by russian\ntroops during World War II.\n"
    "Exclusive drum magazine version.",
});
static_assert(kDescriptions.size() == GunData::GetGunCount(), "a description for each gun");

const auto kPrimary = StoredValue::Local("PrimaryWeapon");
const auto kSecondary = StoredValue::Local("SecondaryWeapon");
const auto kSecondaryUnlocked = StoredValue::Distributed("SecondaryWeaponUnlocked");

StoredValue Bought(int gun) { return StoredValue::Distributed(fmt::format("Gun{}IsBought", gun)); }

StoredValue UpgradeLevel(int gun) {
  return StoredValue::Distributed(fmt::format("Gun{}UpgradeLv", gun));
}

std::string AmmoKey(int gun) { return fmt::format("Gun{}Ammo", gun); }

// Until a number is stored, the gun reads as holding two clips: 60 rounds for a clip of 30.
StoredValue Ammo(int gun) {
  return StoredValue::Local(AmmoKey(gun),
                            Saturate(double(kStartingClips) * GunData::GetGunCS(gun)));
}

StoredValue Heat(int gun) { return StoredValue::Local(fmt::format("GunOVERHEATED{}", gun)); }

float MinutesSinceHeatWasStored() {
  if (!Preferences::HasKey(kHeatTimeKey)) return 0;
  const auto stored = Calendar::ParseOrEarliest(Preferences::GetString(kHeatTimeKey));
  return std::chrono::duration<float>(Calendar::Now() - stored).count() / 60;
}

}  // namespace

// The gun's first line describes it without upgrades and is not counted, so four lines mean three
// upgrades.
int GunData::GetGunUpgradeCount(int gun) { return Rows().CountLines(0, std::to_string(gun)) - 1; }

// Guns count from 1 and the array from 0. An id outside the table makes at() throw.
std::string GunData::GetGunDesc(int gun) { return std::string(kDescriptions.at(gun - 1)); }

GunsSkill GunData::GetGunSkill(int gun) {
  return At(gun, 0, 3).Word({{"SHOTGUN", GunsSkill::SHOTGUN},
                             {"MASS DESTRUCTION", GunsSkill::MASSDESTRUCTION},
                             {"AUTO AIM", GunsSkill::AUTOAIM}},
                            GunsSkill::NORMAL);
}

int GunData::GetGunOVERHEAT(int gun, int level) {
  // A cell with a question mark or nothing in it gives a capacity of 0, for which the heat and the
  // cost of cooling both come out as 0.
  return At(gun, level, 20).ZeroIf("?").ZeroIf("").Int();
}

bool GunData::GunIsBought(int gun) { return Bought(gun).IsSet(); }
void GunData::GunBuy(int gun) { Bought(gun).Stage(true); }

int GunData::GetGunUpgradeLv(int gun) { return UpgradeLevel(gun).Get(); }

void GunData::SetGunUpgradeLv(int gun, int level) {
  const int last = GetGunUpgradeCount(gun);
  // A level beyond the last one is not stored, though the progress below is still reported, as
  // 100.
  if (level <= last) UpgradeLevel(gun).Stage(level);

  // A gun without upgrades counts as done, which also avoids dividing by 0. Otherwise the fraction
  // is cut to a whole percentage: level 2 of 3 reports 66.
  const float done = last == 0 ? 1 : std::clamp(float(level) / float(last), 0.0f, 1.0f);
  AchievementData::SetAchievementCompleteProgress(gun, int(done * 100));
}

// Also true from the start for a gun that has no upgrades, as 0 equals 0.
bool GunData::GunIsFullUpgrade(int gun) { return GetGunUpgradeCount(gun) == GetGunUpgradeLv(gun); }

int GunData::GetPrimaryWeapon() { return kPrimary.Get(); }
void GunData::SetPrimaryWeapon(int gun) { kPrimary.Stage(gun); }

int GunData::GetSecondaryWeapon() { return kSecondary.Get(); }
void GunData::SetSecondaryWeapon(int gun) { kSecondary.Stage(gun); }

bool GunData::SecondaryGunIsUnlocked() { return kSecondaryUnlocked.IsSet(); }
void GunData::SecondaryGunUnlock() { kSecondaryUnlocked.Stage(true); }

int GunData::GetGunAmmo(int gun) { return Ammo(gun).Get(); }
// A write needs no default, and so no reading of the table.
void GunData::SetGunAmmo(int gun, int rounds) { StoredValue::Local(AmmoKey(gun)).Set(rounds); }
// The first purchase adds to the starting clips, because Add reads the fallback: with a clip of
// 30, it stores 90.
void GunData::BuyCS(int gun) { Ammo(gun).Add(GetGunCS(gun)); }

int GunData::GetGunOVERHEATED(int gun) {
  const int capacity = GetGunOVERHEAT(gun, 0);
  // A full gun cools in 15 minutes whatever its capacity. With a capacity of 60, five minutes take
  // off 20, so a stored heat of 50 reads as 30.
  const int cooled = Saturate(MinutesSinceHeatWasStored() * float(capacity) / kMinutesToCool);
  // If the clock was set back, the cooled amount is negative and would add heat; the capacity caps
  // it. The subtraction is made in double so that extreme values cannot overflow.
  return std::max(0, std::min(Saturate(double(Heat(gun).Get()) - cooled), capacity));
}

void GunData::SetGunOVERHEATED(int gun, int heat) {
  // Written before the heat, whose Set then saves both together.
  Preferences::SetString(kHeatTimeKey, Calendar::Format(Calendar::Now()));
  Heat(gun).Set(heat);
}

int GunData::GetGunOVERHEATCost(int gun, int level) {
  const int capacity = GetGunOVERHEAT(gun, level);
  const int fromFullHeat = At(gun, level, 22).Amount();
  // Must come before the division. For other guns the price follows the share of heat left: 30 of
  // 60 at a full price of 200 costs 100.
  if (capacity == 0) return 0;
  return Saturate(float(GetGunOVERHEATED(gun)) / float(capacity) * float(fromFullHeat));
}

}  // namespace game
