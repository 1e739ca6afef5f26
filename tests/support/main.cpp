#include <gmock/gmock.h>

#include "engine/core/failure.h"

namespace {

/// The frame loop swallows a failed callback for the player's sake; no test may pass over one.
/// A test that means one to fail calls engine::ForgetFailures.
class FailedCallbacks : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    EXPECT_EQ(engine::FailureCount(), 0) << engine::LastFailure();
    engine::ForgetFailures();
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FailedCallbacks);
  return RUN_ALL_TESTS();
}
