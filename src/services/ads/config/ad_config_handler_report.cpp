// The policy and the counters, written out for a developer.

#include <set>

#include <fmt/format.h>

#include "services/ads/config/ad_config_handler.h"
#include "services/common/text.h"

namespace Zanth::Ads::Internal {
namespace {

// Each line brings its own leading line break, so callers append without a separator. The colour
// is rich text markup, which a plain log shows as it is.
std::string Line(const std::string& policy, bool isCurrent) {
  return "\n" + (isCurrent ? "<color=#EE4422>" + policy + " [Current]</color>" : policy);
}

std::string DefaultLine(bool isCurrent) {
  return isCurrent ? "\n<color=#EE4422>Default [Current]</color>" : "\nDefault";
}

}  // namespace

std::string AdConfigHandler::GetDebugString() const {
  const auto& triggers = Policy().showTriggers;
  std::string report =
      fmt::format("Locales: {}{}\nEntry enabled: {}\nShow triggers: {}\nCurrent ingame conditions:",
                  currentSubConfigLocale_, DescribePolicies(), Truth(IsEntryInterstitialEnabled()),
                  triggers.empty() ? "None" : fmt::to_string(fmt::join(triggers, ", ")));
  for (const Counter& rule : Policy().counters) report += "\n" + GetCounterDebugString(rule);
  return report + "\nUnused counters:" + DescribeUnusedCounters();
}

std::string AdConfigHandler::GetCounterDebugString(const Counter& rule) const {
  // An enabled session-only rule "levels" with value 3, comparison ">=" and threshold 5 begins
  // "[s][e]levels 3>=5 -> ". A lifetime rule has "[g]".
  return fmt::format("{}{}{} {}{}{} -> {}", IsSessionOnly(rule) ? "[s]" : "[g]",
                     rule.enabled ? "[e]" : "[!e]", rule.name, GetCounterValue(rule.name),
                     rule.comparison, ThresholdOf(rule), Truth(IsCounterSatisfied(rule)));
}

std::string AdConfigHandler::DescribePolicies() const {
  if (!currentCountryGroup_) return {};
  std::string lines;
  for (const SubConfig& policy : currentCountryGroup_->subconfigs) {
    std::vector<std::string> conditions;
    for (const auto& condition : policy.requiredCounters)
      conditions.push_back(condition.ToString());
    // Compares addresses, not contents. This works because currentSubConfig_ points into the same
    // configuration as the group; a copy would never be marked.
    lines += Line(fmt::to_string(fmt::join(conditions, ", ")), &policy == currentSubConfig_.get());
  }
  return lines + DefaultLine(IsUsingDefault());
}

std::string AdConfigHandler::DescribeUnusedCounters() const {
  // Unused means by the policy in force: a counter listed here may still matter to another one.
  // Counters of disabled rules count as used.
  std::set<std::string> used;
  for (const Counter& rule : Policy().counters) used.insert(rule.name);
  for (const auto& condition : Policy().requiredCounters) used.insert(condition.counterName);
  std::string lines;
  for (const auto& [name, counter] : counterStatus_.counters) {
    if (!used.contains(name)) lines += "\n" + counter.ToString();
  }
  return lines;
}

}  // namespace Zanth::Ads::Internal
