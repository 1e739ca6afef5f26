#pragma once

#include "engine/scene/game_object.h"
#include "mission/input/clickable.h"
#include "services/glue/ad_callback.h"

namespace game {

class MenuController;

/// The menu's button that plays a rewarded video, and pays for it.
class WatchVideo : public engine::Component, public IClickable {
 public:
  static constexpr int kGoldReward = 2;

  static inline engine::Ref<WatchVideo> instance;
  static inline bool VideoSystemEnabled = true;
  static inline AdHook WatchVideoAction;

  engine::Ref<MenuController> menuController;
  using Needs = engine::Needs<&WatchVideo::menuController>;

  void OnCreate() override { instance = this; }
  float Clicked() override;
  void VideoWatched(bool watched);
};

}  // namespace game
