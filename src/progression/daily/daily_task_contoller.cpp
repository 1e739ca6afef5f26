/*
 * Draws the daily task rows from today's kills and the stored marks of what was collected, and
 * pays out their silver. Init redraws the rows from that stored state on creation, at each showing
 * and after each tap on a task's button, so a change has to be stored before Init is called. Every
 * payment goes through Pay, which also refreshes the upper bar and plays the sound.
 */
#include "progression/daily/daily_task_contoller.h"

#include <array>

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/widgets/text.h"
#include "foundation/day_stamp.h"
#include "foundation/device.h"
#include "foundation/global.h"
#include "menus/menu_controller.h"
#include "menus/popups/popup_controller.h"
#include "menus/sharing/share_popup.h"
#include "menus/upper_barcontroller.h"
#include "platform/preferences.h"

namespace game {
namespace {

// The reward text repeats the silver amount, so the two have to be changed together.
struct KillTask {
  const char* title;
  int target;
  int silver;
  const char* reward;
};

/// A day's two tasks are the first two or, on the higher tier, the last two.
constexpr std::array<KillTask, 3> kKillTasks = {{{"KILL 100 ZOMBIES", 100, 1000, "x1000"},
                                                 {"KILL 300 ZOMBIES", 300, 2500, "x2500"},
                                                 {"KILL 1000 ZOMBIES", 1000, 5000, "x5000"}}};

const auto kHigherTier = StoredValue::Local("DailyTask1DayFinish");
const auto kShareOwed = StoredValue::Local("DoneTaskForDailyTask");
// These stamps are compared with today, so yesterday's collection stops counting by itself and
// nothing has to be reset at midnight.
const DayStamp kFirstCollected("Daily1");
const DayStamp kSecondCollected("Daily2");

// IDs count from 1. Task 1 is entry 0, with 100 kills, on the lower tier and entry 1, with 300
// kills, on the higher one.
const KillTask& TaskNumber(int id) { return kKillTasks.at(kHigherTier.Get() == 0 ? id - 1 : id); }

void Draw(DailyTask& row, const KillTask& task, bool collected) {
  row.Name->text = task.title;
  row.Reward->text = task.reward;
  row.ButtonText->text = "Reward";
  row.ShowProgress(Global::ZombieKilledToday(), task.target, collected);
}

}  // namespace

void DailyTask::ShowProgress(int done, int target, bool collected) {
  const bool reached = done >= target;
  // Kills go on counting past the target, so 450 of 300 is cut from 1.5 to 1. The target must be
  // above zero.
  share_ = engine::Clamp01(float(done) / float(target));
  // The division rounds down, so 299 of 300 reads 99% and an unfinished task cannot read 100%.
  if (!reached) Progress->text = fmt::format("{}%", done * 100 / target);
  Progress->Owner()->SetActive(!reached);
  Button->SetActive(reached && !collected);
  Check->SetActive(reached && collected);
}

bool DailyTaskContoller::Daily1RewardStatus() { return kFirstCollected.IsToday(); }
bool DailyTaskContoller::Daily2RewardStatus() { return kSecondCollected.IsToday(); }
void DailyTaskContoller::Daily1RewardTaken() { kFirstCollected.StageToday(); }
void DailyTaskContoller::Daily2RewardTaken() { kSecondCollected.StageToday(); }

void DailyTaskContoller::RefreshNewIco() {
  const int kills = Global::ZombieKilledToday();
  // Each task is judged on its own, so the badge stays on after one reward is collected while the
  // other is still waiting.
  ShowDailyTask::SetShowNewIco((kills >= TaskNumber(1).target && !Daily1RewardStatus()) ||
                               (kills >= TaskNumber(2).target && !Daily2RewardStatus()));
}

void DailyTaskContoller::OnCreate() {
  instance = this;
  // This collider takes the taps beside the book, so it is off until Show turns it on.
  Background()->SetEnabled(false);
  Init();
}

void DailyTaskContoller::Init() {
  Draw(*dailyTask1, TaskNumber(1), Daily1RewardStatus());
  Draw(*dailyTask2, TaskNumber(2), Daily2RewardStatus());
  // The task's own button collects a share owed from outside the game, and says when there is no
  // connection; otherwise the row offers the share popup.
  const bool owed = kShareOwed.IsSet();
  // Offline, the row keeps its own button even with nothing owed, because its tap ends in
  // RequireConnection.
  const bool offline = !Device::IsConnected();
  dailyTask3->Button->SetActive(owed || offline);
  dailyTask3->ButtonText->text = owed ? "Reward" : "Go";
  dailyTask3->Check->SetActive(false);
  if (ShareGo) ShareGo->SetActive(!owed && !offline);
}

void DailyTaskContoller::ButtonDailyTaskClicked(int ID) {
  // Groups the mark of collection with the silver, so that neither is stored without the other.
  const platform::Preferences::Transaction together;

  if (ID == kShareTask) {
    AnswerShareTask();
  } else {
    // Relies on ShowProgress, which shows a kill row's button only while its reward is due.
    ID == 1 ? Daily1RewardTaken() : Daily2RewardTaken();
    Pay(TaskNumber(ID).silver);
  }
  Init();
  RefreshNewIco();
}

void DailyTaskContoller::AnswerShareTask() {
  // This opens inside the transaction of ButtonDailyTaskClicked, so the two nest.
  const platform::Preferences::Transaction together;

  if (kShareOwed.IsSet()) {
    kShareOwed.Stage(0);
    Pay(kShareSilver);
  } else {
    PopupController::RequireConnection();
  }
}

void DailyTaskContoller::ShowSharePopup() {
  sharePopupMenu->SetActive(true);
  SharePopup::OnShareComplete = WhileAlive([this] {
    Pay(kShareSilver);
    SharePopup::OnShareComplete = nullptr;
  });
  // One press of the back key closes the popup and hands the key on, so that the next press slides
  // the book out.
  Global::BackAction = WhileAlive([this] {
    sharePopupMenu->SetActive(false);
    Global::BackAction = WhileAlive(&DailyTaskContoller::Hide2);
  });
}

void DailyTaskContoller::ClaimTjAward() {
  Pay(kShareSilver);
  dailyTask3->ButtonText->text = "Go";
}

void DailyTaskContoller::Pay(int silver) {
  Global::CreditBalance(CurrencyEnum::NormalCoins, silver);
  upperBarcontroller->UpdateStats();
  RewardSound->Play();
}

float DailyTaskContoller::Clicked() {
  menuController->HideCurrent();
  return 0;
}

float DailyTaskContoller::Show() {
  // Midnight may have passed since the menu was loaded.
  Init();
  RefreshNewIco();

  Background()->SetEnabled(true);
  // A pane closed a moment ago still has its FadeOff pending, which would otherwise switch off the
  // fade of the reopened pane.
  CancelInvoke(&DailyTaskContoller::FadeOff);
  Fade->SetActive(true);
  kSlide.Open(Book);
  ShowHideSound->Play();
  return BookSlide::kSeconds;
}

float DailyTaskContoller::Hide() {
  Background()->SetEnabled(false);
  Hide2();
  return BookSlide::kSeconds;
}

void DailyTaskContoller::Hide2() {
  ShowHideSound->Play();
  kSlide.Close(Book);
  // The fade stays until the book has finished sliding out.
  Invoke(&DailyTaskContoller::FadeOff, BookSlide::kSeconds);
}

engine::Ref<engine::Collider> DailyTaskContoller::Background() const {
  return Owner()->Get<engine::Collider>();
}

float DailyTaskButton::Clicked() {
  dailyTaskController->ButtonDailyTaskClicked(ID);
  return 0;
}

float ShowDailyTask::Clicked() {
  menuController->ShowDailyTask();
  return 0;
}

}  // namespace game
