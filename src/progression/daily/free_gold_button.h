#pragma once

#include "engine/scene/game_object.h"
#include "mission/input/clickable.h"

namespace game {

/// Leads to the offerwall, by way of a note on how its gold arrives.
class FreeGoldButton : public engine::Component, public IClickable {
 public:
  static inline engine::Ref<FreeGoldButton> instance;

  void OnCreate() override { instance = this; }
  float Clicked() override;
};

}  // namespace game
