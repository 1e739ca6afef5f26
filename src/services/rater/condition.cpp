/*
 * Gives each comparison operator its name and its test on an ordering. Both functions use the
 * operator's number as an index into one table.
 */
#include "services/rater/condition.h"

#include <array>

namespace Zanth::Rater::Controller {
namespace {

struct Comparison {
  const char* name;
  bool (*admits)(std::strong_ordering);
};

/// In the order of ConditionOperator.
constexpr std::array<Comparison, 6> kComparisons = {{
    {"Equal", [](auto order) { return order == 0; }},
    {"NotEqual", [](auto order) { return order != 0; }},
    {"LessThan", [](auto order) { return order < 0; }},
    {"LEqualThan", [](auto order) { return order <= 0; }},
    {"GreaterThan", [](auto order) { return order > 0; }},
    {"GEqualThan", [](auto order) { return order >= 0; }},
}};

}  // namespace

const char* NameOf(ConditionOperator comparison) { return kComparisons.at(int(comparison)).name; }

bool Admits(ConditionOperator comparison, std::strong_ordering order) {
  // For 5 against 3 the order is greater, so GreaterThan, GEqualThan and NotEqual admit it. A
  // number outside the table makes at() throw.
  return kComparisons.at(int(comparison)).admits(order);
}

}  // namespace Zanth::Rater::Controller
