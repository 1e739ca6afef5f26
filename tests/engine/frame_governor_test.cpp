/*
 * Feeds a FrameGovernor made-up frame times against a budget of 16 and checks which step it stands
 * at. Record takes in one frame at a time and Step tells the result, where 0 is the starting step
 * and kLowest the last index in kScales. Two long frames in a row bring it down and a long
 * unbroken run of short ones brings it up, so the tests count frames exactly.
 */
#include "engine/render/frame_governor.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr double kBudget = 16;
// Against the budget, 17 runs over and 10 leaves room for a step up, while 14 fits but leaves too
// little room to count towards one.
constexpr double kSlow = 17, kFast = 10, kTight = 14;
constexpr int kLowest = int(FrameGovernor::kScales.size()) - 1;

void Feed(FrameGovernor& governor, int frames, double milliseconds) {
  for (int i = 0; i < frames; ++i) governor.Record(milliseconds);
}

// In {19, 20, 2} the lesser overrun, 19, decides; {200, 10, 0} has a single long frame and moves
// nothing.
struct Overrun {
  double first, second;
  int step;
};

class StepsDown : public testing::TestWithParam<Overrun> {};

TEST_P(StepsDown, OnTwoLongFramesInARowAsFarAsTheLesserRanOver) {
  const auto [first, second, step] = GetParam();
  FrameGovernor governor(kBudget);
  governor.Record(first);
  governor.Record(second);
  EXPECT_EQ(governor.Step(), step);
}

INSTANTIATE_TEST_SUITE_P(Governor, StepsDown,
                         testing::Values(Overrun{kSlow, kSlow, 1}, Overrun{kSlow, 200, 1},
                                         Overrun{19, 20, 2}, Overrun{30, 30, kLowest},
                                         Overrun{200, kFast, 0}, Overrun{kTight, kTight, 0}));

TEST(Governor, NeverGoesBelowItsLowestStep) {
  FrameGovernor governor(kBudget);
  Feed(governor, 20, 100);
  EXPECT_EQ(governor.Step(), kLowest);
  EXPECT_FLOAT_EQ(governor.Scale(), 0.6f);
}

TEST(Governor, StepsUpOnlyAfterAnUnbrokenRunOfFramesWithRoom) {
  FrameGovernor governor(kBudget);
  Feed(governor, 2, 30);
  const int low = governor.Step();
  Feed(governor, FrameGovernor::kFirstWait - 1, kFast);
  // One frame at 14 starts the count again, so the run after it is still a frame short of
  // kFirstWait.
  governor.Record(kTight);
  Feed(governor, FrameGovernor::kFirstWait - 1, kFast);
  EXPECT_EQ(governor.Step(), low);
  governor.Record(kFast);
  EXPECT_EQ(governor.Step(), low - 1);
}

TEST(Governor, WaitsTwiceAsLongAtAStepThatWasTakenBack) {
  FrameGovernor governor(kBudget);
  Feed(governor, 2, kSlow);
  int wait = FrameGovernor::kFirstWait;
  for (int attempt = 0; attempt < 3; ++attempt) {
    Feed(governor, wait - 1, kFast);
    EXPECT_EQ(governor.Step(), 1);
    governor.Record(kFast);
    EXPECT_EQ(governor.Step(), 0);
    Feed(governor, 2, kSlow);
    // The waits are 1, 2 and 4 times kFirstWait, and the climb after the loop needs 8 times it,
    // since the third step up was taken back too.
    wait *= 2;
  }
  // A step up that holds through its trial is tried again as soon as at first.
  Feed(governor, wait, kFast);
  // Staying up for kTrial fast frames clears the doubled wait, so the last climb needs kFirstWait
  // again.
  Feed(governor, FrameGovernor::kTrial, kFast);
  Feed(governor, 2, kSlow);
  Feed(governor, FrameGovernor::kFirstWait, kFast);
  EXPECT_EQ(governor.Step(), 0);
}

}  // namespace
}  // namespace engine
