#pragma once

#include <optional>

#include "engine/scene/game_object.h"

namespace engine {
class AudioSource;
}

namespace game {

/// Calls a method when a press on its collider is lifted there. Unlike an IClickable it does not
/// wait for the tap lock. It also turns the tutorial's pages that ask for a confirmation.
class Button : public engine::Component {
 public:
  engine::Ref<engine::Component> control;
  /// None on a control that acts through an IClickable of its own.
  std::optional<engine::Task> methodToCall;
  engine::Ref<engine::AudioSource> Click;
  /// A button that pays plays `Coins`, unless the popup that it is on says that money is short.
  bool coins = false;
  engine::Ref<engine::AudioSource> Coins;

  void OnReleaseOver() override;
};

}  // namespace game
