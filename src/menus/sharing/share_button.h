#pragma once

#include "menus/sharing/share_reward.h"
#include "mission/input/clickable.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// Opens the result screen's SharePopup. It is grey while there is nothing to share.
class ShareButton : public ShareRewardDisplay, public IClickable {
 public:
  engine::Ref<engine::GameObject> sharePopup;
  engine::Ref<engine::SpriteRenderer> sptiterenderer;
  engine::Ref<engine::GameObject> shareText;
  using Needs = engine::Needs<&ShareButton::sharePopup, &ShareButton::sptiterenderer,
                              &ShareButton::shareText>;

  static void Event() {}

  void Start() override;
  void Update() override;
  float Clicked() override;
};

}  // namespace game
