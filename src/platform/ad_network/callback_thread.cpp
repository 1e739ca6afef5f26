/*
 * Advance moves jobs whose time has come from the owner's map to a locked queue, starting the
 * thread if need be. Run takes them one at a time and calls them unlocked, so Advance can queue
 * more meanwhile.
 */
#include "platform/ad_network/callback_thread.h"

namespace platform::ads {

void CallbackThread::Advance(double seconds) {
  now_ += seconds;
  while (!waiting_.empty() && waiting_.begin()->first <= now_) {
    if (!thread_.joinable()) thread_ = std::jthread([this](std::stop_token stop) { Run(stop); });
    const std::scoped_lock lock(mutex_);
    due_.push_back(std::move(waiting_.extract(waiting_.begin()).mapped()));
    changed_.notify_all();
  }
}

void CallbackThread::AwaitIdle() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return due_.empty(); });
}

void CallbackThread::Run(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, [this] { return !due_.empty(); })) {
    const Job job = std::move(due_.front());
    lock.unlock();
    job();
    lock.lock();
    // Popped only after the job has run, so AwaitIdle cannot return while one is still going.
    due_.pop_front();
    changed_.notify_all();
  }
}

}  // namespace platform::ads
