#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/method_key.h"
#include "engine/core/ref.h"

namespace engine {

using Action = std::function<void()>;

/// How many subscriptions all events hold, for finding leaks.
inline int subscriptionCount = 0;

/// A notification with any number of subscribers, called in the order in which they subscribed.
/// A subscription ends with its owner. While the event fires, subscribers may come (they wait for
/// the next time) and go (they are not called any more).
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  template <class Owner, class T>
  void Subscribe(Owner* owner, void (T::*method)(Args...)) {
    Add({.owner = owner,
         .owned = true,
         .method = MethodKey(method),
         .handler = [owner, method](Args... args) { (owner->*method)(args...); }});
  }

  void Subscribe(Ref<Tracked> owner, Handler handler) {
    Add({.owner = owner, .owned = true, .handler = std::move(handler)});
  }

  /// For static code, which never goes away.
  void Subscribe(void (*function)(Args...)) { Add({.function = function, .handler = function}); }

  template <class Owner, class T>
  void Unsubscribe(Owner* owner, void (T::*method)(Args...)) {
    Remove([&](const Entry& e) { return e.owner.Get() == owner && e.method == MethodKey(method); });
  }

  /// Ends every subscription of `owner`.
  void Unsubscribe(const Tracked* owner) {
    Remove([&](const Entry& e) { return e.owned && e.owner.Get() == owner; });
  }

  void Unsubscribe(void (*function)(Args...)) {
    Remove([&](const Entry& e) { return e.function == function; });
  }

  void Clear() {
    Remove([](const Entry&) { return true; });
  }

  bool HasSubscribers() const {
    for (const auto& entry : entries_) {
      if (entry->IsLive()) return true;
    }
    return false;
  }

  void Fire(Args... args) const {
    const auto entries = entries_;
    for (const auto& entry : entries) {
      if (entry->IsLive()) entry->handler(args...);
    }
  }

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() { Clear(); }

 private:
  struct Entry {
    Ref<Tracked> owner;
    bool owned = false;
    bool removed = false;
    MethodKey method;
    void (*function)(Args...) = nullptr;
    Handler handler;

    bool IsLive() const { return !removed && (!owned || owner); }
  };

  void Add(Entry entry) {
    Remove([](const Entry& e) { return !e.IsLive(); });
    entries_.push_back(std::make_shared<Entry>(std::move(entry)));
    ++subscriptionCount;
  }

  template <class Match>
  void Remove(Match matches) {
    subscriptionCount -= int(std::erase_if(
        entries_, [&](const auto& entry) { return entry->removed = matches(*entry); }));
  }

  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace engine
