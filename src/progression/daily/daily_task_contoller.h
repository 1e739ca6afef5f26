#pragma once

#include "menus/badged_button.h"
#include "menus/pane.h"

namespace engine {
class AudioSource;
class Collider;
class Text;
}  // namespace engine

namespace game {

class UpperBarcontroller;

/// One row of the daily tasks.
class DailyTask : public engine::Component {
 public:
  engine::Ref<engine::Text> Name;
  engine::Ref<engine::Text> Reward;
  /// Shown while the task is still to be done; the button until it is collected; then the check.
  engine::Ref<engine::Text> Progress;
  engine::Ref<engine::GameObject> Button;
  engine::Ref<engine::Text> ButtonText;
  engine::Ref<engine::GameObject> Check;
  using Needs = engine::Needs<&DailyTask::Progress, &DailyTask::Button, &DailyTask::Check>;

  /// How much of it is done, from 0 to 1.
  float Share() const { return share_; }
  void ShowProgress(int done, int target, bool collected);

 private:
  float share_ = 0;
};

/// The pane of the three tasks that renew at midnight: two for kills and one for sharing.
class DailyTaskContoller : public engine::Component, public IClickable, public IPane {
 public:
  static constexpr BookSlide kSlide{BookSlide::Side::None, {0, 0}, {0, -845}};
  static constexpr int kShareTask = 3;
  static constexpr int kShareSilver = 5000;

  static inline engine::Ref<DailyTaskContoller> instance;

  engine::Ref<MenuController> menuController;
  engine::Ref<UpperBarcontroller> upperBarcontroller;
  engine::Ref<DailyTask> dailyTask1;
  engine::Ref<DailyTask> dailyTask2;
  engine::Ref<DailyTask> dailyTask3;
  engine::Ref<engine::AudioSource> ShowHideSound;
  engine::Ref<engine::AudioSource> RewardSound;
  engine::Ref<engine::GameObject> Book;
  engine::Ref<engine::GameObject> Fade;
  engine::Ref<engine::GameObject> sharePopupMenu;
  /// Row 3's way to the share popup.
  engine::Ref<engine::GameObject> ShareGo;
  using Needs =
      engine::Needs<&DailyTaskContoller::menuController, &DailyTaskContoller::upperBarcontroller,
                    &DailyTaskContoller::dailyTask3, &DailyTaskContoller::ShowHideSound,
                    &DailyTaskContoller::RewardSound, &DailyTaskContoller::Fade,
                    &DailyTaskContoller::sharePopupMenu>;

  /// Whether the task has been collected today.
  static bool Daily1RewardStatus();
  static bool Daily2RewardStatus();
  static void Daily1RewardTaken();
  static void Daily2RewardTaken();
  /// Sets the menu button's badge by whether a kill task is waiting to be collected.
  static void RefreshNewIco();

  void OnCreate() override;
  /// Redraws the rows.
  void Init();
  void ButtonDailyTaskClicked(int ID);

  /// Opens the share popup, which then pays for each share once.
  void ShowSharePopup();
  /// Pays for an offer that was completed outside the game.
  void ClaimTjAward();

  /// A tap beside the book closes it.
  float Clicked() override;
  float Show() override;
  float Hide() override;
  /// Only the sliding out.
  void Hide2();

 private:
  void AnswerShareTask();
  void Pay(int silver);
  void FadeOff() { Fade->SetActive(false); }
  engine::Ref<engine::Collider> Background() const;
};

class DailyTaskButton : public engine::Component, public IClickable {
 public:
  engine::Ref<DailyTaskContoller> dailyTaskController;
  using Needs = engine::Needs<&DailyTaskButton::dailyTaskController>;
  /// From 1.
  int ID = 1;

  float Clicked() override;
};

class ShowDailyTask : public BadgedButton<ShowDailyTask> {
 public:
  static constexpr const char* kBadgeKey = "DailyTaskShowNewIco";

  void OnCreate() override { DailyTaskContoller::RefreshNewIco(); }
  float Clicked() override;
};

}  // namespace game
