#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zanth::Ads::Internal {

/// The counters that pace advertising. Using one that is missing makes it, as a lifetime counter.
class AdCounterStatus {
 public:
  struct AdCounter {
    std::string name;
    int value = 0;
    /// Starts every run at 0.
    bool sessionOnly = false;

    std::string ToString() const;

    static void Members(auto& self, auto visit) {
      visit("name", self.name);
      visit("value", self.value);
      visit("sessionOnly", self.sessionOnly);
    }
  };

  std::map<std::string, AdCounter> counters;

  /// Nothing for a text that is empty or cannot be read.
  static std::optional<AdCounterStatus> FromJson(std::string_view json);
  std::string ToJson() const;

  /// Null if it is missing and is not to be made.
  AdCounter* GetCounter(const std::string& name, bool create);
  bool CounterExists(const std::string& name) const { return counters.contains(name); }
  bool CounterExistsOrCanBeCreated(const std::string& name, bool sessionOnly) const;
  /// Throws if it exists with the other scope.
  void EnsureCounterCreated(const std::string& name, bool sessionOnly);

  int GetCounterValue(const std::string& name) { return GetCounter(name, true)->value; }
  void SetCounterValue(const std::string& name, int value) {
    GetCounter(name, true)->value = value;
  }
  void IncrementCounter(const std::string& name, int amount) { Add(name, amount); }
  void DecrementCounter(const std::string& name, int amount) { Add(name, -int64_t{amount}); }
  void ResetCounter(const std::string& name) { SetCounterValue(name, 0); }
  void ResetAllSessionCounters();

  bool HasAnyCounters() const { return !counters.empty(); }
  int GetCounterCount() const { return int(counters.size()); }
  std::vector<std::string> GetAllCounterNames() const;
  AdCounterStatus GetCloneWithLifetimeValues() const;
  void SetValuesFrom(const AdCounterStatus& other);
  std::string GetDebugString() const;

  static void Members(auto& self, auto visit) { visit("counters", self.counters); }

 private:
  void Add(const std::string& name, int64_t amount);
};

}  // namespace Zanth::Ads::Internal
