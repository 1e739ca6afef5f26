#pragma once

#include "engine/scene/game_object.h"

namespace game {

/// Offers a reward for telling others of a won mission.
class SharePopup : public engine::Component {
 public:
  static inline bool canShare = false;

  static void EventForShare() {}
};

}  // namespace game
