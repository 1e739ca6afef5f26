// What the ad network's thread shares with the main one. These also run under ThreadSanitizer.

#include <future>
#include <thread>

#include <gmock/gmock.h>

#include "platform/ad_network/ad_network.h"
#include "platform/system.h"
#include "services/ads/wrappers/wrappers.h"

namespace Zanth::Ads::Wrappers {
namespace {

using namespace std::chrono_literals;
using platform::ads::AdNetwork;
using platform::ads::AdRequest;
using testing::ElementsAre;
using Text = PlacementWrapper::Text;

constexpr double kFrame = 1.0 / 60;

// Plays the part of the main thread. The wrappers are given the queue, and its actions run only
// when the test takes them out, on the test's own thread.
class CrossThread : public testing::Test {
 protected:
  CrossThread() {
    // Reachability is fixed so that loading does not depend on the network of the machine running
    // the tests.
    platform::System::OverrideReachability(platform::Reachability::Wifi);
    platform::ads::MobileAds::Initialize("test");
    video.Create("video", queue);
    video.AdClosedEvent.Subscribe(this,
                                  [this](Text, bool earned) { Note(earned ? "paid" : "unpaid"); });
  }

  static AdRequest Plain() { return {}; }

  // The list has no lock, which is right only as long as events are raised on the main thread, so
  // that is checked on every call.
  void Note(std::string what) {
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
    heard.push_back(std::move(what));
  }

  void Drain() {
    while (const auto action = queue.DequeueNonBlocking()) action();
  }

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
      AdNetwork::Advance(kFrame);
      // Waiting here makes sure that the callbacks due by now have been delivered before the queue
      // is drained. Without it, the frame in which an event is heard would depend on thread
      // timing.
      AdNetwork::AwaitCallbacks();
      Drain();
      video.Update();
    }
  }

  const std::thread::id mainThread = std::this_thread::get_id();
  std::vector<std::string> heard;
  // Declared before the video, so that it is destroyed after the wrapper that was given a
  // reference to it.
  ActionQueue queue;
  RewardedVideoWrapper video{Plain};
};

TEST_F(CrossThread, QueueLosesNothingAndKeepsEachProducersOrder) {
  constexpr int kEach = 2000;
  std::array<int, 4> next{};
  std::vector<std::jthread> producers;
  for (int& expected : next) {
    producers.emplace_back([this, &expected] {
      // Producers only enqueue; the counter is read and raised when the action runs on the main
      // thread. An action that overtakes another from the same producer finds a number other than
      // its own.
      for (int i = 0; i < kEach; ++i) queue.Enqueue([&expected, i] { ASSERT_EQ(i, expected++); });
    });
  }
  // Takes exactly 4 * 2000 = 8000 actions, and the timed call below then shows that none is left
  // over.
  for (size_t i = 0; i < next.size() * kEach; ++i) queue.Dequeue()();
  EXPECT_THAT(next, testing::Each(kEach));
  EXPECT_FALSE(queue.Dequeue(1ms));
}

TEST_F(CrossThread, ShutdownAndClosingEndAWait) {
  std::stop_source shutdown;
  queue.SetShutdownWaitHandle(shutdown.get_token());
  auto taken = std::async(std::launch::async, [this] { return queue.Dequeue(); });
  shutdown.request_stop();
  EXPECT_FALSE(taken.get());

  // The old token stays stopped for good and would end the next wait at once, so it is replaced
  // before closing is tried. A shutdown gives back an empty action, whereas closing throws.
  queue.SetShutdownWaitHandle({});
  std::jthread waiter([this] { EXPECT_THROW(queue.Dequeue(), Networking::ObjectDisposedError); });
  queue.Close();
  EXPECT_THROW(queue.Enqueue([] {}), Networking::ObjectDisposedError);
}

TEST_F(CrossThread, SubscribersComeAndGoWhileAnEventFires) {
  Multicast<> event;
  int calls = 0;
  event.Subscribe(this, [&] { ++calls; });
  // It subscribes under the address of its own token, so its coming and going never touches the
  // steady subscriber. As the last local declared, the thread is stopped and joined before the
  // event goes.
  const std::jthread fickle([&](std::stop_token stop) {
    while (!stop.stop_requested()) {
      event.Subscribe(&stop, [] {});
      event.Unsubscribe(&stop);
    }
  });
  for (int i = 0; i < 2000; ++i) event.Fire();
  EXPECT_EQ(calls, 2000);
}

TEST_F(CrossThread, AVideoEndsInOneEventWhateverTheOrderOfItsCallbacks) {
  // The reward falls due at five seconds, so 4.9 goes unpaid. When rewards come after closing, a
  // full watch must still be paid, and a video closed at once must still end in one event.
  const struct {
    double watched;
    bool rewardsLate;
    const char* outcome;
  } cases[] = {{5, false, "paid"}, {4.9, false, "unpaid"}, {5, true, "paid"}, {0, true, "unpaid"}};
  for (const auto& [watched, rewardsLate, outcome] : cases) {
    AdNetwork::misbehaviour.rewardsAfterClosing = rewardsLate;
    EXPECT_FALSE(video.TryShow());
    video.Load();
    RunFrames(20);
    ASSERT_TRUE(video.TryShow());
    AdNetwork::Advance(watched);
    AdNetwork::Close();
    RunFrames(20);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(outcome)) << watched;
  }
}

TEST_F(CrossThread, PollingAPlacementNeverLoadsOrReportsAnAdTwice) {
  constexpr int kRounds = 200;
  InterstitialAdWrapper ad(Plain);
  ad.Create("ad", queue);
  ad.AdLoadSuccessEvent.Subscribe(this, [this](Text) { Note("loaded"); });
  ad.AdClosedEvent.Subscribe(this, [this](Text) { Note("closed"); });
  for (int round = 0; round < kRounds; ++round) {
    // Load is repeated on every poll without waiting for callbacks, so calls fall before, during
    // and after the network's answer. Together they may report only one ad.
    while (heard.empty()) {
      ad.Load();
      AdNetwork::Advance(1);
      Drain();
    }
    ASSERT_TRUE(ad.TryShow());
    AdNetwork::Close();
    RunFrames(20);
    ASSERT_THAT(std::exchange(heard, {}), ElementsAre("loaded", "closed"));
  }
}

TEST_F(CrossThread, AWrapperMayEndWhileItsCallbacksAreOnTheirWay) {
  for (int round = 0; round < 200; ++round) {
    InterstitialAdWrapper ad(Plain);
    ad.Create("ad", queue);
    ad.AdLoadSuccessEvent.Subscribe(this, [this](Text) { Note("loaded"); });
    ad.Load();
    AdNetwork::Advance(1);
    // Odd rounds end the wrapper with its callback already delivered, even rounds while it may
    // still be on the network's thread. The queue is drained only after the loop, when every
    // wrapper is gone.
    if (round % 2) AdNetwork::AwaitCallbacks();
  }
  RunFrames(1);
  EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace Zanth::Ads::Wrappers
