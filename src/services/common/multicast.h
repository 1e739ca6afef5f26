#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/method_key.h"
#include "engine/core/ref.h"

namespace Zanth {

/// An event that any thread may subscribe to, leave or ask about, and that the main thread fires.
/// A firing calls those who were subscribed when it began, in their order.
///
/// A component subscribes on the main thread, and its subscription ends with it. Any other owner
/// has to unsubscribe.
template <class... Args>
class Multicast {
 public:
  using Handler = std::function<void(Args...)>;

  template <class Owner, class T>
  void Subscribe(Owner* owner, void (T::*method)(Args...)) {
    Add(owner, engine::MethodKey(method), [=](Args... args) { (owner->*method)(args...); });
  }
  template <class Owner>
  void Subscribe(Owner* owner, Handler handler) {
    Add(owner, {}, std::move(handler));
  }

  template <class T>
  void Unsubscribe(const void* owner, void (T::*method)(Args...)) {
    Remove(
        [&](const Entry& e) { return e.owner == owner && e.method == engine::MethodKey(method); });
  }
  /// Ends every subscription of `owner`.
  void Unsubscribe(const void* owner) {
    Remove([&](const Entry& e) { return e.owner == owner; });
  }

  bool HasSubscribers() const {
    const std::scoped_lock lock(mutex_);
    return !entries_.empty();
  }

  void Fire(Args... args) {
    Remove([](const Entry& e) { return e.IsOrphaned(); });
    for (const Entry& entry : Snapshot()) {
      if (!entry.IsOrphaned()) entry.handler(args...);
    }
  }

 private:
  struct Entry {
    const void* owner;
    engine::MethodKey method;
    Handler handler;
    bool isTracked = false;
    engine::Ref<engine::Tracked> tracked;

    bool IsOrphaned() const { return isTracked && !tracked; }
  };

  template <class Owner>
  void Add(Owner* owner, engine::MethodKey method, Handler handler) {
    Entry entry{owner, method, std::move(handler)};
    if constexpr (std::derived_from<Owner, engine::Tracked>) {
      entry.isTracked = true;
      entry.tracked = owner;
    }
    const std::scoped_lock lock(mutex_);
    entries_.push_back(std::move(entry));
  }

  void Remove(auto matches) {
    const std::scoped_lock lock(mutex_);
    std::erase_if(entries_, matches);
  }

  std::vector<Entry> Snapshot() const {
    const std::scoped_lock lock(mutex_);
    return entries_;
  }

  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
};

}  // namespace Zanth
