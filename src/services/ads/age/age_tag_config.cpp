/*
 * Holds the built-in age configuration and reads a served one from JSON, filling a missing rating
 * or missing scenarios from the built-in one.
 */
#include "services/ads/age/age_tag_config.h"

#include <fmt/format.h>

#include "services/common/json_records.h"
#include "services/common/text.h"

namespace Zanth::Ads {

AgeTagConfig AgeTagConfig::BuiltIn() {
  return {.SystemEnabled = true,
          .AutoComplete = true,
          .TagForChildDirectedTreatment = 13,
          .tag_for_under_age_of_consent = 13,
          .DefaultDate = "01.01.1900",
          .DefaultAge = 21,
          .ESRB = "E",
          .Scenarios = {{"age<rating", "user_age"},
                        {"age=rating", "user_age"},
                        {"age>rating", "content_rating"}}};
}

std::optional<AgeTagConfig> AgeTagConfig::FromJson(const std::string& json) {
  // Lowering the whole document is why Members lists its names in lower case. It lowers the values
  // too, so scenarios still match names such as "user_age" in AdHelper::AgeSelector.
  auto config = JsonRecords::TryRead<AgeTagConfig>(Lower(json));
  if (!config) return std::nullopt;
  // Undoes the lowering for the rating: "M17+" arrives here as "m17+".
  config->ESRB = config->ESRB.empty() ? BuiltIn().ESRB : Upper(config->ESRB);
  if (config->Scenarios.empty()) config->Scenarios = BuiltIn().Scenarios;
  return config;
}

std::string AgeTagConfig::ToDebug() const {
  std::vector<std::string> scenarios;
  for (const auto& [key, value] : Scenarios) scenarios.push_back(key + "=" + value);
  return fmt::format(
      "SystemEnabled: {}\nAutoComplete: {}\nTagForChildDirectedTreatment: {}"
      "\ntag_for_under_age_of_consent: {}\nDefaultDate: {}\nDefaultAge: {}\nESRB{}\n{}",
      Truth(SystemEnabled), Truth(AutoComplete), TagForChildDirectedTreatment,
      tag_for_under_age_of_consent, DefaultDate, DefaultAge, ESRB, fmt::join(scenarios, ";\n"));
}

}  // namespace Zanth::Ads
