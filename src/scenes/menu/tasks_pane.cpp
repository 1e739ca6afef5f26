/*
 * Puts together the daily tasks pane: a sliding book with three task rows, each driven by a
 * DailyTask that is handed the row's pieces. One DailyTaskContoller on the pane holds the tasks,
 * sounds and popup, and the rows' buttons point back to it. The third row is built like the others
 * and then reworked for sharing. The top bar has to exist first, because its controller is read
 * from the stage.
 */
#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "progression/daily/daily_task_contoller.h"
#include "scenes/menu/panes.h"
#include "scenes/menu/share_popups.h"
#include "scenes/menu/task_row.h"
#include "scenes/sounds.h"

namespace game::scenes {
namespace {

using kit::Object;
using kit::Ref;
using kit::Vec2;

constexpr Vec2 kBookSize{880, 660};
constexpr float kRowWidth = 760;
constexpr float kFirstRowY = 94;
constexpr float kRowPitch = 150;

struct TaskLook {
  int id;
  const char* icon;
  const char* note;
};

// Wires one row's pieces into a new DailyTask and returns it, so that the caller can store it on
// the controller and go on changing the row through it.
Ref<DailyTask> AddTask(Object page, Ref<DailyTaskContoller> tasks, const TaskLook& look) {
  // Ids count from 1 and decide the row's height on the page: 1 lies at 94, 2 at -56 and 3 at
  // -206. Two looks with the same id would cover each other.
  const Object card = kit::Group(page, "Task", {0, kFirstRowY - kRowPitch * float(look.id - 1)});
  const TaskRow row = MakeTaskRow(card, kRowWidth, "Go");
  row.picture->sprite = look.icon;
  row.picture->size = Vec2(100);
  row.note->text = look.note;

  const auto task = card->Add<DailyTask>();
  task->Name = row.title;
  task->Reward = row.reward->amount;
  task->Progress = row.progress;
  task->Button = row.button;
  task->ButtonText = kit::LabelOf(row.button);
  task->Check = row.stamp;
  // The bar asks the task anew for its share, so it follows progress without being told.
  AddProgressBar(row, [task] { return task->Share(); });

  const auto button = row.button->Add<DailyTaskButton>();
  button->dailyTaskController = tasks;
  button->ID = look.id;
  return task;
}

void AddOrders(Object content, Ref<DailyTaskContoller> tasks) {
  const Object page = kit::Book(content, {.at = {0, -8}, .size = kBookSize}, kit::Binding::Top);
  kit::Title(page, {.at = {0, 186}, .width = kRowWidth, .text = "Daily tasks"});
  kit::Typed(page, {.at = {kRowWidth / 2, 212},
                    .text = "New orders at midnight",
                    .align = kit::Align::Right,
                    .color = kit::kFadedInk});

  tasks->dailyTask1 = AddTask(page, tasks, {1, "kit/skull", "Every kill today counts."});
  tasks->dailyTask2 = AddTask(page, tasks, {2, "kit/target", "Clear the line before nightfall."});
  // The row's place comes from kShareTask as its id, not from the order of these calls.
  const auto share = tasks->dailyTask3 =
      AddTask(page, tasks,
              {DailyTaskContoller::kShareTask, "kit/menu_share", "Tell a friend about the train."});
  share->Name->text = "SPREAD THE WORD";
  share->Reward->text = fmt::format("x{}", DailyTaskContoller::kShareSilver);
  // Hides the number together with the bar that hangs on its object.
  share->Progress->Owner()->SetActive(false);
  // In the place of the task's own button, which shows instead when the share is owed or there is
  // no connection.
  const Object go = tasks->ShareGo =
      kit::Button(share->Button->Parent(), {.at = Vec2(share->Button->LocalPosition()),
                                            .size = kTaskButtonSize,
                                            .label = "Go",
                                            .tone = kit::Go});
  go->name = "Share task";
  // This button goes straight to the controller and has no DailyTaskButton, unlike the one that
  // AddTask made.
  Bind(go, tasks, &DailyTaskContoller::ShowSharePopup);
}

}  // namespace

void AddDailyTasks(const MenuStage& stage) {
  const Object pane = stage.menu->DailyTask = kit::Group(stage.root, "Daily tasks");
  pane->Add<engine::BoxCollider>(engine::Vec3(kit::ScreenSize(), 0),
                                 engine::kForward * (kit::depth::kPaneDimmer / 2));
  const auto tasks = pane->Add<DailyTaskContoller>();
  tasks->menuController = stage.menu;
  // AddTopBar fills in stage.upperBar, so it must have run before this.
  tasks->upperBarcontroller = stage.upperBar;
  tasks->ShowHideSound = AddSound(pane, "paper");
  tasks->RewardSound = AddSound(pane, "coins");
  tasks->Fade = AddCover(pane);

  const SlidingBook book = AddBook(pane, DailyTaskContoller::kSlide, kBookSize.x);
  tasks->Book = book.book;
  AddOrders(book.content, tasks);
  // The popup hangs on the stage's root and not on the pane, so hiding the pane does not by itself
  // hide the popup.
  tasks->sharePopupMenu = AddDailySharePopup(stage.root, tasks);
  AddOpener<ShowDailyTask>(stage, stage.start.tasks);
}

}  // namespace game::scenes
