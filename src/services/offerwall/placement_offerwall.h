#pragma once

#include "engine/scene/game_object.h"

namespace game {

/// The menu's way to the offerwall. It has no service to connect to yet.
class PlacementOfferwall : public engine::Component {
 public:
  static inline engine::Ref<PlacementOfferwall> instance;

  void Setup() {}
};

}  // namespace game
