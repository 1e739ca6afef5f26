// What the player earns: currencies, experience and boosts.
#include <array>
#include <limits>

#include <fmt/format.h>

#include "foundation/global.h"
#include "foundation/saturating.h"
#include "foundation/stored_value.h"

namespace game {
namespace {

constexpr int kStartingSilver = 4500;
constexpr int kStartingGold = 10;

// Reads 0 until Init has run, so a value of 1 means that the starting grant was already given.
const auto kFirstRun = StoredValue::Local("FirstRun");
const auto kSilver = StoredValue::Local("com.tallowmere.corbask.currencies.NormalCoins.balance");
const auto kGold = StoredValue::Local("com.tallowmere.corbask.currencies.GoldCoins.balance");
// The defaults of the level and of its threshold belong together: level 1 spans 1 * 100 - 50 = 50
// experience, which is where kExpToLvlUp starts. A change to ExpForLevel for level 1 has to change
// that 50 as well.
const auto kLevel = StoredValue::Distributed("PlayerLevel", 1);
const auto kExp = StoredValue::Distributed("PlayerExp");
const auto kExpToLvlUp = StoredValue::Distributed("ExpToLvlUp", 50);
const auto kLvlShowPopup = StoredValue::Distributed("LvlShowPopup", 1);

// Null for a currency that has no stored balance; BalanceOf and Change both accept that.
const StoredValue* Purse(CurrencyEnum currency) {
  if (currency == CurrencyEnum::GoldCoins) return &kGold;
  return currency == CurrencyEnum::NormalCoins ? &kSilver : nullptr;
}

const StoredValue* Purse(std::string_view currency) {
  if (currency == "GoldCoins") return &kGold;
  return currency == "NormalCoins" ? &kSilver : nullptr;
}

int BalanceOf(const StoredValue* purse) { return purse ? purse->Get() : 0; }

/// The change is a double so that the lowest int can be negated.
void Change(const StoredValue* purse, double change) {
  if (purse) purse->Set(Saturate(purse->Get() + change));
}

/// The threshold stops at the limit of int, and so do the levels.
bool IsLevelDue() {
  // Without the test against the limit, CheckLvl would never end once experience and threshold had
  // both reached the largest int, because the threshold could grow no further.
  const int threshold = kExpToLvlUp.Get();
  return kExp.Get() >= threshold && threshold < std::numeric_limits<int>::max();
}

/// One save for both values, or a game killed in between would earn the level twice.
void GainLevel() {
  // The level goes first because ExpForNextLv reads it back. From level 1 with a threshold of 50,
  // the level becomes 2, which spans 450, so the next threshold is 500.
  kLevel.Stage(SaturatingAdd(kLevel.Get(), 1));
  kExpToLvlUp.Add(Global::ExpForNextLv());
}

std::string BoostKey(BoostEnum boost) {
  // Indexed by the enumerator's value, and part of the saved keys: reordering or renaming an entry
  // would detach players from the amounts they own. A value past the end makes at() throw.
  constexpr std::array kNames = {
      "NOPE",         "INFINITE_BULLETS", "NO_RELOAD",         "ARMOR_PIERCING_BULLET", "POWER_UP",
      "FIRE_RATE_UP", "DOUBLE_CASH",      "DOUBLE_EXPERIENCE", "DOUBLE_FATAL",          "LOCK"};
  return fmt::format("Boost{}Amount", kNames.at(static_cast<size_t>(boost)));
}

void SetUnlessOwnedForGood(const StoredValue& boost, int amount) {
  if (boost.Get() != Global::kOwnedForGood) boost.Set(amount);
}

}  // namespace

void Global::Init() {
  if (kFirstRun.IsSet()) return;
  // Both balances are only staged, and the flag's Set saves all three together. The grant can then
  // neither be lost with the flag set nor be given twice.
  kSilver.Stage(kStartingSilver);
  kGold.Stage(kStartingGold);
  kFirstRun.Set(true);
}

int Global::SoftBalance() { return kSilver.Get(); }
void Global::SetSoftBalance(int silver) { kSilver.Set(silver); }

int Global::HardBalance() { return kGold.Get(); }
void Global::SetHardBalance(int gold) { kGold.Set(gold); }

int Global::GetCurency(CurrencyEnum currency) { return BalanceOf(Purse(currency)); }
int Global::GetCurency(std::string_view currency) { return BalanceOf(Purse(currency)); }

void Global::CreditBalance(CurrencyEnum currency, int reward) { Change(Purse(currency), reward); }
void Global::CreditBalance(std::string_view currency, int reward) {
  Change(Purse(currency), reward);
}

void Global::DebitBalance(CurrencyEnum currency, int reward) {
  Change(Purse(currency), -double(reward));
}
void Global::DebitBalance(std::string_view currency, int reward) {
  Change(Purse(currency), -double(reward));
}

int Global::Exp() { return kExp.Get(); }

// Listeners of ChangeExp are told last, so that they find the level and threshold already brought
// up to date.
void Global::SetExp(int exp) {
  kExp.Set(exp);
  CheckLvl();
  ChangeExp.Fire();
}

void Global::AddExp(int exp) { SetExp(SaturatingAdd(Exp(), exp)); }

int Global::Lvl() { return kLevel.Get(); }

int Global::ExpToLvlUp() { return kExpToLvlUp.Get(); }

int Global::ExpForNextLv() { return ExpForLevel(Lvl()); }

// Level 1 spans 50, level 2 spans 450 and level 3 spans 550, so the thresholds run 50, 500, 1050.
// The sum is made in double, so a huge level saturates instead of overflowing.
int Global::ExpForLevel(int level) { return Saturate(level * 100.0 + (level < 2 ? -50 : 250)); }

// A loop, since one reward can cross several thresholds: 600 experience at level 1 passes 50 and
// 500, and stops at level 3 below 1050.
void Global::CheckLvl() {
  while (IsLevelDue()) GainLevel();
}

// Gives a level whether or not it is due. The experience stays as it was while the threshold moves
// on, so the following level has to be earned up to the new total.
void Global::LvlUp() {
  GainLevel();
  CheckLvl();
}

int Global::LvlShowPopup() { return kLvlShowPopup.Get(); }
void Global::SetLvlShowPopup(int level) { kLvlShowPopup.Set(level); }

int Global::GetBoostAmount(BoostEnum boost) { return StoredValue::Local(BoostKey(boost)).Get(); }

void Global::SetBoostAmount(BoostEnum boost, int amount) {
  SetUnlessOwnedForGood(StoredValue::Local(BoostKey(boost)), amount);
}

void Global::AddBoostAmount(BoostEnum boost, int amount) {
  StoredValue::Local(BoostKey(boost)).Add(amount);
}

int Global::GetBoostAmountICloude(BoostEnum boost) {
  return StoredValue::Distributed(BoostKey(boost)).Get();
}

void Global::SetBoostAmountICloude(BoostEnum boost, int amount) {
  SetUnlessOwnedForGood(StoredValue::Distributed(BoostKey(boost)), amount);
}

}  // namespace game
