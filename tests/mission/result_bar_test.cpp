/*
 * Checks the text that OutOf makes of a value and its full amount.
 */
#include "mission/result/result_bar.h"

#include <gtest/gtest.h>

namespace game {
namespace {

struct OutOfCase {
  float value, full;
  const char* text;
};

class OutOfTest : public testing::TestWithParam<OutOfCase> {};

TEST_P(OutOfTest, IsShortAndReadsFullOnlyWhenFull) {
  const auto [value, full, text] = GetParam();
  EXPECT_EQ(OutOf(value, full), text);
}

// Rounded to two decimals, 99.999 would read as 100 and 49.996 as 50, so they must come out as
// 99.99 and 49.99.
INSTANTIATE_TEST_SUITE_P(
    , OutOfTest,
    testing::Values(OutOfCase{100, 100, "100/100"}, OutOfCase{37.5f, 100, "37.5/100"},
                    OutOfCase{99.75f, 100, "99.75/100"}, OutOfCase{0, 100, "0/100"},
                    OutOfCase{12.3f + 0.1f, 100, "12.4/100"}, OutOfCase{99.999f, 100, "99.99/100"},
                    OutOfCase{49.996f, 50, "49.99/50"}, OutOfCase{25, 37.5f, "25/37.5"}));

}  // namespace
}  // namespace game
