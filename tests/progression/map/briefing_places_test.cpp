// A marker takes a spot at random, so its briefing may name no place on the map but the one it
// stands at, and a briefing names a place only through the placeholder for it.
#include <algorithm>
#include <cctype>
#include <sstream>

#include <gtest/gtest.h>

#include "foundation/tables/boss_missions_data.h"
#include "foundation/tables/mission_data.h"
#include "progression/map/mission_on_map.h"
#include "scenes/kit/measures.h"

namespace game {
namespace {

// Rows are numbered from 1 and the last one is included, so a row added to a table is read by
// neither test until its count here is raised.
constexpr int kMissionRows = 90;
constexpr int kBossRows = 6;

struct Briefing {
  std::string row;
  std::string title, orders;
};

std::vector<Briefing> Briefings() {
  std::vector<Briefing> all;
  for (int row = 1; row <= kMissionRows; ++row) {
    all.push_back({"mission " + std::to_string(row), MissionData::GetMissionName(row),
                   MissionData::GetMissionDesc(row)});
  }
  for (int row = 1; row <= kBossRows; ++row) {
    all.push_back({"boss " + std::to_string(row), BossMissionsData::GetMissionName(row),
                   BossMissionsData::GetMissionDesc(row)});
  }
  return all;
}

// Regions and villages are gathered along with towns, although the tests place markers only at
// towns. A region or village named in a briefing therefore counts as a wrong place unless it
// shares the town's name.
std::vector<std::string_view> NamesOnTheMap() {
  std::vector<std::string_view> names(kit::kRegions.begin(), kit::kRegions.end());
  for (const kit::Town& town : kit::kTowns) names.push_back(town.name);
  for (const kit::Town& village : kit::kVillages) names.push_back(village.name);
  return names;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

/// As a whole word or words, in any case.
bool Names(std::string_view text, std::string_view name) {
  const std::string haystack = Lower(text), needle = Lower(name);
  // The search resumes one character after a rejected hit, so a longer word cannot hide a later
  // match. With the name "ash" in "Ashford, Ash", the hit at 0 is refused because an f follows,
  // and the hit at 9 is accepted.
  for (size_t at = haystack.find(needle); at != std::string::npos;
       at = haystack.find(needle, at + 1)) {
    // An index past the end counts as no letter, which lets a name that closes the text match.
    const auto isLetter = [&](size_t i) {
      return i < haystack.size() && std::isalpha(haystack[i]);
    };
    if ((at == 0 || !isLetter(at - 1)) && !isLetter(at + needle.size())) return true;
  }
  return false;
}

TEST(Briefings, NameNoPlaceOnTheMapButTheOneTheirMarkerStandsAt) {
  for (const Briefing& briefing : Briefings()) {
    for (const kit::Town& town : kit::kTowns) {
      // The slash is no letter, so title and orders can be searched as one text without a word
      // running across the join.
      const std::string shown = MissionOnMapv2::AtPlace(briefing.title, town.name) + "/" +
                                MissionOnMapv2::AtPlace(briefing.orders, town.name);
      EXPECT_EQ(shown.find('{'), std::string::npos) << briefing.row << ": " << shown;
      for (const std::string_view name : NamesOnTheMap()) {
        if (name == town.name) continue;
        EXPECT_FALSE(Names(shown, name)) << briefing.row << " at " << town.name << ": " << shown;
      }
    }
  }
}

TEST(Briefings, NameNoPlaceButThroughThePlaceholder) {
  // Within a sentence a capital begins a name. These are people, units and days.
  constexpr std::string_view kNotPlaces[] = {"Big Anselm",   "Ninth Foot", "Fourth Rifles",
                                             "Line Command", "Tuesday",    "Thursday"};
  for (const Briefing& briefing : Briefings()) {
    // An empty place leaves only what the row itself says, so a capital found below was written
    // into the briefing.
    std::string orders = MissionOnMapv2::AtPlace(briefing.orders, "");
    for (const std::string_view name : kNotPlaces) {
      for (size_t at; (at = orders.find(name)) != std::string::npos;) orders.erase(at, name.size());
    }
    // Without this, the second half of a pair joined by a slash would hide behind the first, as
    // only a word's first letter is looked at.
    std::ranges::replace(orders, '/', ' ');
    std::istringstream words(orders);
    bool sentenceStarts = true;
    // The flag is renewed from the last character of the word just checked. After "Go." the next
    // word may have a capital, after "Go," it may not.
    for (std::string word; words >> word;
         sentenceStarts = std::string_view(".!?:").find(word.back()) != std::string::npos) {
      if (!sentenceStarts) {
        EXPECT_FALSE(std::isupper(word[0])) << briefing.row << ": " << word;
      }
    }
  }
}

}  // namespace
}  // namespace game
