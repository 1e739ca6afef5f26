/*
 * Looks up what is known of a mercenary by its id, which counts from 1. Descriptions and skill
 * powers come from the constant arrays below, read at id - 1. Ownership and upgrade level each
 * have a stored value per id, while a single stored value holds who is hired, so a new hire
 * overwrites the last.
 */
#include "foundation/tables/mercenary_data.h"

#include <array>

#include <fmt/format.h>

#include "foundation/stored_value.h"

namespace game {
namespace {

constexpr auto kDescriptions = std::to_array<std::string_view>({
    "It will be an honour to serve you, Sir! I'm good not only at\n"
    "shooting... I'm diversely skilled.",
    "I can help you kill those creatures as good as heal your wounds\non the battlefield.",
    "I'm a specialist. I know how to kill and weaken Zombies with\nmy little magic...",
    "I'm a born zombie hunter. If you hunt with me you will be more\neffective at it.",
    "I'm first class veteran. Maybe I'll be able to cut a deal with\n"
    "black market and recover some cash for you.",
});
static_assert(kDescriptions.size() == MercenaryData::kCount, "a description for each mercenary");

// One row for each mercenary, one column for each level from 0 to kLastLevel. The empty first row
// is filled with zeros, so mercenary 1 has power 0 at every level. Mercenary 3 at level 2 reads
// row 2, column 2, which is 30.
constexpr int kSkillPower[][MercenaryData::kLastLevel + 1] = {
    {},
    {20, 20, 30, 35, 40, 50},
    {20, 25, 30, 35, 40, 50},
    {20, 25, 30, 35, 40, 50},
    {40, 50, 60, 70, 80, 100},
};
static_assert(std::size(kSkillPower) == MercenaryData::kCount,
              "the skill powers of each mercenary");

const auto kHired = StoredValue::Local("MercenaryHired");

StoredValue Bought(int id) {
  return StoredValue::Distributed(fmt::format("Mercenary{}IsBought", id));
}

StoredValue UpgradeLevel(int id) {
  return StoredValue::Distributed(fmt::format("Mercenary{}Upgrade", id));
}

}  // namespace

// Ids outside 1 to kCount throw std::out_of_range: for id 0 the index -1 turns into a huge
// unsigned one.
std::string MercenaryData::GetMercenaryDesc(int id) {
  return std::string(kDescriptions.at(id - 1));
}

int MercenaryData::GetMercenarySkillPower(int id, int level) {
  if (id < 1 || id > kCount || level < 0 || level > kLastLevel) return 0;
  return kSkillPower[id - 1][level];
}

bool MercenaryData::MercenaryIsBought(int id) { return Bought(id).IsSet(); }
void MercenaryData::MercenaryBuy(int id) { Bought(id).Stage(true); }

int MercenaryData::GetMercenaryUpgradeLv(int id) { return UpgradeLevel(id).Get(); }
void MercenaryData::SetMercenaryUpgradeLv(int id, int level) { UpgradeLevel(id).Stage(level); }

int MercenaryData::MercenaryHired() { return kHired.Get(); }
void MercenaryData::MercenaryHire(int id) { kHired.Set(id); }

}  // namespace game
