#pragma once

#include "engine/scene/game_object.h"
#include "mission/input/clickable.h"

namespace engine {
class Text;
}

namespace game {

class DailyTaskContoller;

/// The popup of the daily share task. Opened by the tasks pane, it pays as the pane says; otherwise
/// it pays by itself, closes and redraws the tasks.
class SharePopupMenu : public engine::Component {
 public:
  engine::Ref<DailyTaskContoller> dailyTaskContoller;
  engine::Ref<engine::Text> SilverAmount;
  using Needs = engine::Needs<&SharePopupMenu::dailyTaskContoller, &SharePopupMenu::SilverAmount>;

  void OnEnable() override;
  void OnDisable() override;

  void Close();

 private:
  void PayReward();
};

class CloseSharePopupMenu : public engine::Component, public IClickable {
 public:
  engine::Ref<SharePopupMenu> sharePopupMenu;
  using Needs = engine::Needs<&CloseSharePopupMenu::sharePopupMenu>;

  float Clicked() override;
};

}  // namespace game
