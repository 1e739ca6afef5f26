#pragma once

#include <string>
#include <vector>

namespace platform {

/// A plug-in's call of `method`, with one text, on the scene object named `object`.
struct NativeMessage {
  std::string object;
  std::string method;
  std::string text;
};

/// Queues the message. Any thread may call this.
void SendNativeMessage(NativeMessage message);

/// Empties the queue, oldest first. The host delivers these once a frame.
std::vector<NativeMessage> TakeNativeMessages();

}  // namespace platform
