#pragma once

#include "menus/sharing/share_reward.h"
#include "mission/input/clickable.h"

namespace game {

class DailyTaskContoller;

/// The popup of the daily share task, which also sees to the pay.
class SharePopupMenu : public ShareRewardDisplay {
 public:
  engine::Ref<DailyTaskContoller> dailyTaskContoller;

  void OnEnable() override;
  void OnDisable() override;

  void Close();
};

class CloseSharePopupMenu : public engine::Component, public IClickable {
 public:
  engine::Ref<SharePopupMenu> sharePopupMenu;

  float Clicked() override;
};

}  // namespace game
