#pragma once

#include <string>

namespace engine {

/// For a component that native plug-ins send messages to, by its object's name.
class INativeReceiver {
 public:
  virtual void OnNativeMessage(const std::string& method, const std::string& text) = 0;

 protected:
  virtual ~INativeReceiver() = default;
};

/// A message for an object that is not there is dropped. For the frame loop.
void DeliverNativeMessages();

}  // namespace engine
