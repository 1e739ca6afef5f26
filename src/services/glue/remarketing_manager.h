#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace platform {
class HttpRequest;
}

namespace game {

/// The means for telling an advertiser of a purchase. The game tells nobody.
class RemarketingManager : public engine::Component {
 public:
  static inline engine::Ref<RemarketingManager> instance;

  static void SendPurchaseEvent(const std::string& /*price*/) {}
  static std::string AddProperty(const std::string& key, const std::string& value) {
    return key + "=" + value + "&";
  }
  /// Keeps the request alive until it is done or has stalled, and ignores the answer.
  static engine::Routine PingAdWords(std::unique_ptr<platform::HttpRequest> request);

  void Start() override { instance = this; }
};

}  // namespace game
