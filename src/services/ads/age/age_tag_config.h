#pragma once

#include <map>
#include <optional>
#include <string>

namespace Zanth::Ads {

/// How the player's age is asked for, and what follows from it.
struct AgeTagConfig {
  bool SystemEnabled = false;
  /// The birth-date window starts at DefaultDate, not empty.
  bool AutoComplete = false;
  /// The ages up to which requests bear these two tags; -1 for no tag.
  int TagForChildDirectedTreatment = 0;
  int tag_for_under_age_of_consent = 0;
  /// "dd.MM.yyyy".
  std::string DefaultDate;
  int DefaultAge = 0;
  std::string ESRB;
  /// Which age decides the content filter when the player is under, at or over the app's rating.
  std::map<std::string, std::string> Scenarios;

  static AgeTagConfig BuiltIn();
  /// Letter case plays no part. A missing rating or missing scenarios are the built-in ones.
  static std::optional<AgeTagConfig> FromJson(const std::string& json);

  std::string ToDebug() const;

  static void Members(auto& self, auto visit) {
    visit("systemenabled", self.SystemEnabled);
    visit("autocomplete", self.AutoComplete);
    visit("tagforchilddirectedtreatment", self.TagForChildDirectedTreatment);
    visit("tag_for_under_age_of_consent", self.tag_for_under_age_of_consent);
    visit("defaultdate", self.DefaultDate);
    visit("defaultage", self.DefaultAge);
    visit("esrb", self.ESRB);
    visit("scenarios", self.Scenarios);
  }
};

}  // namespace Zanth::Ads
