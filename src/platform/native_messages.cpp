/*
 * Messages gather in one queue under a lock, and taking them swaps in an empty queue, so each is
 * handed out once.
 */
#include "platform/native_messages.h"

#include <mutex>
#include <utility>

namespace platform {
namespace {

std::mutex queueMutex;
std::vector<NativeMessage> queue;

}  // namespace

void SendNativeMessage(NativeMessage message) {
  const std::lock_guard lock(queueMutex);
  queue.push_back(std::move(message));
}

std::vector<NativeMessage> TakeNativeMessages() {
  const std::lock_guard lock(queueMutex);
  return std::exchange(queue, {});
}

}  // namespace platform
