#pragma once

#include <functional>
#include <utility>

#include "engine/core/event.h"

namespace game::EventExtensions {

template <class... Args>
using EventDelegate = engine::Event<Args...>;

/// Calls `callback` unless it is empty. It runs on a copy, so it may replace or clear itself.
template <class... Parameters, class... Args>
void Fire(std::function<void(Parameters...)> callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace game::EventExtensions
