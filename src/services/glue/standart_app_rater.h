#pragma once

#include <string_view>

#include "engine/scene/scene.h"

namespace game {

/// Asks the player to rate the game. It has no conditions under which to ask yet.
class StandartAppRaterNew : public engine::Component {
 public:
  /// Fired once and cleared when the prompt closes.
  static inline engine::Event<> OnCloseApprater;

  static engine::Ref<StandartAppRaterNew> Instance() { return engine::Find<StandartAppRaterNew>(); }

  void Init() {}
  bool CanShow(std::string_view /*trigger*/) const { return false; }
  void Show(std::string_view /*trigger*/) {}
};

}  // namespace game
