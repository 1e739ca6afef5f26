/*
 * Defines a condition that compares a value of the game with a target, and the interface that lets
 * conditions on different types share one list. The comparison is kept as a stored function, which
 * SetComparisonOperator rebuilds and IsSatisfied runs.
 */
#pragma once

#include <compare>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "services/common/text.h"

namespace Zanth::Rater::Controller {

// Each enumerator's position selects a row of kComparisons, so a change here needs the same change
// there.
enum class ConditionOperator { Equal, NotEqual, LessThan, LEqualThan, GreaterThan, GEqualThan };

const char* NameOf(ConditionOperator comparison);
bool Admits(ConditionOperator comparison, std::strong_ordering order);

class ICondition {
 public:
  // Conditions are owned and destroyed through pointers to this interface, which requires a
  // virtual destructor.
  virtual ~ICondition() = default;
  virtual bool IsSatisfied() const = 0;
  virtual std::string GetDebugString() const = 0;
};

/// Compares one of the game's values with a target, reading both afresh each time. It does not hold
/// while either is missing.
template <class Value>
class Condition : public ICondition {
 public:
  using Getter = std::function<std::optional<Value>()>;

  // Both getters have the same type, so swapping them compiles but reverses comparisons such as
  // LessThan.
  Condition(Getter target, Getter gameValue, ConditionOperator comparison)
      : targetValueGetter_(std::move(target)), gameValueGetter_(std::move(gameValue)) {
    SetComparisonOperator(comparison);
  }

  // The test refers to the getters where they are.
  Condition(const Condition&) = delete;
  Condition& operator=(const Condition&) = delete;

  ConditionOperator ComparisonOperator() const { return comparisonOperator_; }
  /// Makes the test afresh for the new comparison.
  void SetComparisonOperator(ConditionOperator comparison) {
    comparisonOperator_ = comparison;
    // Captures this, so a copied object's test would still read the getters of the original.
    conditionEvaluator_ = [this, comparison] {
      const auto value = Read(gameValueGetter_), target = Read(targetValueGetter_);
      // The game's value stands on the left: value 5, target 3 and GEqualThan hold. The ordering
      // must convert to strong_ordering, which rules out floating-point types.
      return value && target && Admits(comparison, *value <=> *target);
    };
  }

  bool IsSatisfied() const override { return conditionEvaluator_(); }

  std::string GetDebugString() const override {
    return fmt::format("{} [{}] {} = {}", Describe(gameValueGetter_), NameOf(comparisonOperator_),
                       Describe(targetValueGetter_), Truth(IsSatisfied()));
  }

 private:
  static std::optional<Value> Read(const Getter& getter) {
    return getter ? getter() : std::nullopt;
  }

  static std::string Describe(const Getter& getter) {
    const auto value = Read(getter);
    if (!value) return "null";
    // to_string would print a bool as 1 or 0.
    return std::same_as<Value, bool> ? Truth(*value) : std::to_string(*value);
  }

  Getter targetValueGetter_;
  Getter gameValueGetter_;
  ConditionOperator comparisonOperator_ = ConditionOperator::Equal;
  std::function<bool()> conditionEvaluator_;
};

}  // namespace Zanth::Rater::Controller
