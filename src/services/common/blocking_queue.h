#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <stop_token>

namespace Zanth::Networking {

class ObjectDisposedError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

/// A first-in first-out queue between threads. An empty T stands for "nothing was taken".
template <class T>
class IBlockingQueue {
 public:
  virtual ~IBlockingQueue() = default;

  virtual void Enqueue(T message) = 0;
  /// These two wait for a message, for the shutdown signal, or for the time to run out.
  virtual T Dequeue() = 0;
  virtual T Dequeue(std::chrono::milliseconds timeout) = 0;
  virtual T DequeueNonBlocking() = 0;
  /// From then on, and for those who are waiting, using it throws ObjectDisposedError.
  virtual void Close() = 0;
  virtual IBlockingQueue& GetForNewPeer() = 0;
  /// For waits that begin afterwards.
  virtual void SetShutdownWaitHandle(std::stop_token shutdownHandle) = 0;
};

template <class T>
class BlockingQueue final : public IBlockingQueue<T> {
 public:
  void Enqueue(T message) override {
    {
      const std::scoped_lock lock(lock_);
      ThrowIfDisposed();
      _queue.push_back(std::move(message));
    }
    _waitHandle.notify_one();
  }

  T Dequeue() override {
    std::unique_lock lock(lock_);
    _waitHandle.wait(lock, _shutdownHandle, [this] { return HasNews(); });
    return Take();
  }

  T Dequeue(std::chrono::milliseconds timeout) override {
    std::unique_lock lock(lock_);
    _waitHandle.wait_for(lock, _shutdownHandle, timeout, [this] { return HasNews(); });
    return Take();
  }

  T DequeueNonBlocking() override {
    const std::scoped_lock lock(lock_);
    return Take();
  }

  void Close() override { Dispose(); }

  void Dispose() {
    const std::scoped_lock lock(lock_);
    disposed_ = true;
    _waitHandle.notify_all();
  }

  IBlockingQueue<T>& GetForNewPeer() override { return *this; }

  void SetShutdownWaitHandle(std::stop_token shutdownHandle) override {
    const std::scoped_lock lock(lock_);
    _shutdownHandle = std::move(shutdownHandle);
  }

 private:
  bool HasNews() const { return disposed_ || !_queue.empty(); }

  void ThrowIfDisposed() const {
    if (disposed_) throw ObjectDisposedError("MessageQueue.waitHandle");
  }

  T Take() {
    ThrowIfDisposed();
    if (_queue.empty()) return T();
    T oldest = std::move(_queue.front());
    _queue.pop_front();
    return oldest;
  }

  std::deque<T> _queue;
  bool disposed_ = false;
  std::mutex lock_;
  std::condition_variable_any _waitHandle;
  std::stop_token _shutdownHandle;
};

}  // namespace Zanth::Networking
