/*
 * Keeps delayed calls in one list and runs those that are due, earliest first. Cancelling or
 * finishing a call only clears its owner; entries leave the list in the sweep that ends
 * RunDueCalls, so positions in it hold while actions run.
 */
#include <algorithm>
#include <vector>

#include "engine/core/failure.h"
#include "engine/core/time.h"
#include "engine/scene/scheduler.h"

namespace engine::scheduler {
namespace {

struct Pending : DelayedCall {
  double due;

  bool Matches(const Tracked& of, std::optional<MethodKey> key) const {
    return owner.Get() == &of && (!key || method == *key);
  }
};

/// A call that is over or cancelled loses its owner, and is swept out with the orphans.
std::vector<Pending> calls;

}  // namespace

void Schedule(DelayedCall call, float delay) {
  calls.push_back({std::move(call), time::Now() + delay});
}

void CancelCalls(const Tracked& owner, std::optional<MethodKey> method) {
  for (Pending& call : calls) {
    if (call.Matches(owner, method)) call.owner = {};
  }
}

bool HasCall(const Tracked& owner, MethodKey method) {
  return std::ranges::any_of(calls,
                             [&](const Pending& call) { return call.Matches(owner, method); });
}

void RunDueCalls() {
  // Positions rather than pointers, since an action may schedule more calls and make the list
  // grow.
  std::vector<size_t> due;
  for (size_t i = 0; i < calls.size(); ++i) {
    if (time::HasReached(time::Now(), calls[i].due)) due.push_back(i);
  }
  std::ranges::stable_sort(due, {}, [](size_t i) { return calls[i].due; });

  for (size_t i : due) {
    Pending& call = calls[i];
    const Tracked* owner = call.owner.Get();
    if (!owner) continue;
    if (call.interval > 0) {
      // Late beats merge into one: with interval 1 and due 5, running at 5.2 gives 6, but running
      // at 8 gives 8, not 6.
      call.due = std::max(call.due + call.interval, time::Now());
    } else {
      call.owner = {};
    }
    // A copy, because the list may move while the call runs.
    Guarded(typeid(*owner), Action(call.action));
  }
  std::erase_if(calls, [](const Pending& call) { return !call.owner; });
}

int CallCount() {
  return int(std::ranges::count_if(calls, [](const Pending& call) { return bool(call.owner); }));
}

}  // namespace engine::scheduler
