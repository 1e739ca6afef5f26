#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace platform::ads {

/// Runs jobs on a thread of its own, each when its time has come on a clock that the owner moves.
/// The thread starts with the first job. Only the owner's thread calls these.
class CallbackThread {
 public:
  using Job = std::function<void()>;

  /// Jobs that are due at the same time keep their order.
  void Post(double delay, Job job) { waiting_.emplace(now_ + delay, std::move(job)); }
  void Advance(double seconds);
  void AwaitIdle();

 private:
  void Run(std::stop_token stop);

  double now_ = 0;
  std::multimap<double, Job> waiting_;

  std::mutex mutex_;
  std::condition_variable_any changed_;
  /// The first stays here while it runs.
  std::deque<Job> due_;
  /// Last, so that it is joined before the rest goes.
  std::jthread thread_;
};

}  // namespace platform::ads
