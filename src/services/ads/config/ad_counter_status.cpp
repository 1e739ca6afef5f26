/*
 * Keeps named integer counters in a sorted map and turns them to and from JSON. Access by name
 * goes through GetCounter, the one place that makes a missing entry, so even reading a value can
 * add one. A counter's scope decides whether it is zeroed by ResetAllSessionCounters and left out
 * of the lifetime clone.
 */
#include "services/ads/config/ad_counter_status.h"

#include <algorithm>

#include <fmt/format.h>

#include "services/common/json_records.h"
#include "services/common/logger.h"
#include "services/common/text.h"

namespace Zanth::Ads::Internal {

std::string AdCounterStatus::AdCounter::ToString() const {
  return fmt::format("[AdCounter: name={0}, value={1}, sessionOnly={2}]", name, value,
                     Truth(sessionOnly));
}

std::optional<AdCounterStatus> AdCounterStatus::FromJson(std::string_view json) {
  return JsonRecords::TryRead<AdCounterStatus>(json);
}

std::string AdCounterStatus::ToJson() const { return JsonRecords::Write(*this); }

AdCounterStatus::AdCounter* AdCounterStatus::GetCounter(const std::string& name, bool create) {
  // The pointer stays valid while other counters are added, but not once this one is erased.
  if (CounterExists(name)) return &counters.at(name);
  if (!create) return nullptr;
  Logger::Log("[AdCounterStatus]", "Creating counter: " + name);
  return &(counters[name] = {.name = name});
}

bool AdCounterStatus::CounterExistsOrCanBeCreated(const std::string& name, bool sessionOnly) const {
  return !CounterExists(name) || counters.at(name).sessionOnly == sessionOnly;
}

void AdCounterStatus::EnsureCounterCreated(const std::string& name, bool sessionOnly) {
  if (!CounterExistsOrCanBeCreated(name, sessionOnly)) {
    throw std::logic_error(fmt::format(
        "Ad config exception! Attempting to change scope of a counter: {} from {} to {}", name,
        Truth(!sessionOnly), Truth(sessionOnly)));
  }
  GetCounter(name, true)->sessionOnly = sessionOnly;
}

void AdCounterStatus::ResetAllSessionCounters() {
  for (auto& [name, counter] : counters) {
    if (counter.sessionOnly) counter.value = 0;
  }
}

std::vector<std::string> AdCounterStatus::GetAllCounterNames() const {
  std::vector<std::string> names;
  for (const auto& [name, counter] : counters) names.push_back(name);
  return names;
}

AdCounterStatus AdCounterStatus::GetCloneWithLifetimeValues() const {
  AdCounterStatus clone = *this;
  std::erase_if(clone.counters, [](const auto& entry) { return entry.second.sessionOnly; });
  return clone;
}

void AdCounterStatus::SetValuesFrom(const AdCounterStatus& other) {
  // Copies values only. An existing counter keeps its scope, a missing one becomes a lifetime
  // counter, and those absent from the other status are left alone.
  for (const auto& [name, counter] : other.counters) SetCounterValue(name, counter.value);
}

std::string AdCounterStatus::GetDebugString() const {
  std::string report;
  for (const auto& [name, counter] : counters) report += counter.ToString() + "\n";
  return report;
}

void AdCounterStatus::Add(const std::string& name, int64_t amount) {
  constexpr int64_t kLargest = std::numeric_limits<int>::max();
  // The sum is made in 64 bits and then limited, so it cannot wrap: 2147483647 plus 1 stays
  // 2147483647. The lower limit is -2147483647.
  SetCounterValue(name, int(std::clamp(GetCounterValue(name) + amount, -kLargest, kLargest)));
}

}  // namespace Zanth::Ads::Internal
