/*
 * Playtests of the panes that reward progress: daily tasks, the profile's achievements and the
 * gallery. Each one seeds the game through globals or preferences, acts through scripted touches,
 * and checks both the texts shown and the balance credited. Panes are often closed and opened
 * again between steps, to show that a paid reward stays paid and that a new day brings the tasks
 * back.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/widgets/sprite_renderer.h"
#include "foundation/global.h"
#include "foundation/tables/achievement_data.h"
#include "menus/gallery/gallery_controller.h"
#include "menus/gallery/gallery_swipe.h"
#include "menus/menu_controller.h"
#include "platform/calendar.h"
#include "progression/daily/daily_task_contoller.h"
#include "progression/profile/profil_controller.h"
#include "tests/support/shopper.h"
#include "tools/playtest/driver/sight.h"

namespace game {
namespace {

using playtest::ShowsText;
using support::Shopper;

constexpr auto kOpenTasks = "tap ShowDailyTask\nwait 1.2";
constexpr auto kClose = "back\nwait 1.2";

int Silver() { return Global::GetCurency(CurrencyEnum::NormalCoins); }
// Fourteen hours take a clock that stands at 10:00 exactly to midnight; from an earlier hour the
// day would not change.
void PassMidnight() { platform::Calendar::Advance(14 * 60 * 60); }

TEST(DailyTasks, KillTasksPayOnceAndRenewAtMidnight) {
  Shopper player({});
  // One kill short of 300: 299 / 300 is 99.67 percent, which has to show as 99% and not be rounded
  // up to a finished task. The smaller kill task is already done and pays 1000.
  Global::SetZombieKilledToday(299);
  player.Do(kOpenTasks);
  EXPECT_TRUE(ShowsText("99%"));
  EXPECT_TRUE(ShowDailyTask::ShowNewIco());
  player.Do("tap-text Reward");
  EXPECT_EQ(Silver(), 1000);
  EXPECT_FALSE(ShowDailyTask::ShowNewIco());
  EXPECT_FALSE(player.Can("tap-text Reward"));

  player.Do(kClose);
  PassMidnight();
  player.Do(kOpenTasks);
  // The kill count has to be reset along with the paid mark, or the 299 kills of the day before
  // would offer the reward again.
  EXPECT_FALSE(ShowsText("Paid"));
  EXPECT_FALSE(player.Can("tap-text Reward"));

  player.Do(kClose);
  Global::SetZombieKilledToday(300);
  player.Do(kOpenTasks);
  player.Do("tap-text Reward\ntap-text Reward");
  // 1000 from the first day, then 1000 and 2500 from the second, since 300 kills finish both
  // tasks.
  EXPECT_EQ(Silver(), 1000 + 1000 + 2500);
}

bool SharePopupIsOpen() { return DailyTaskContoller::instance->sharePopupMenu->IsActive(); }

TEST(DailyTasks, SharingPaysForEachOpeningOfThePopupOnlyWhenItIsCompleted) {
  constexpr auto kShare = "tap-text Go\nwait 0.5\ntap SendShareButton\nwait 1";
  Shopper player({});
  player.Do(kOpenTasks);
  player.Do("tap-text Go\nwait 0.5\nback\nwait 0.5");
  EXPECT_FALSE(SharePopupIsOpen());
  player.Do("back\nwait 1.2\n" + std::string(kOpenTasks));
  // The popup has now been left once by the back key and once by its own close button, and neither
  // way may pay.
  player.Do("tap-text Go\nwait 0.5\ntap CloseSharePopupMenu");
  EXPECT_EQ(Silver(), 0);

  player.Do(kShare);
  // A second tap during the same opening adds nothing, so silver stands at 5000; only opening the
  // popup anew earns the next 5000.
  player.Do("tap SendShareButton\nwait 1");
  EXPECT_EQ(Silver(), 5000);
  player.Do("back\nwait 0.5");
  EXPECT_FALSE(SharePopupIsOpen());
  player.Do(kShare);
  EXPECT_EQ(Silver(), 10000);
}

TEST(DailyTasks, TheShareTasksOwnButtonPaysWhatIsOwedOrSaysThereIsNoConnection) {
  Shopper player({});
  // The preference marks a finished share that is still unpaid. It is set before the pane opens,
  // so the task offers Reward instead of Go, and collecting it must put the mark back to 0.
  player.Do("pref DoneTaskForDailyTask 1\n" + std::string(kOpenTasks) + "\ntap-text Reward");
  EXPECT_EQ(Silver(), 5000);
  EXPECT_EQ(player.Do("pref DoneTaskForDailyTask").at("value"), 0);
  EXPECT_FALSE(SharePopupIsOpen());

  // Calls the pane's handler directly once the debt is settled: no popup, no message and no second
  // payment may follow.
  DailyTaskContoller::instance->ButtonDailyTaskClicked(DailyTaskContoller::kShareTask);
  player.Do("wait 0.5");
  EXPECT_FALSE(SharePopupIsOpen());
  EXPECT_FALSE(ShowsText("No internet connection."));
  EXPECT_EQ(Silver(), 5000);
}

TEST(DailyTasks, SharingNeedsAConnection) {
  Shopper player({.online = false});
  player.Do(kOpenTasks);
  player.Do("tap-text Go\nuntil text \"No internet connection.\" 1");
  EXPECT_FALSE(SharePopupIsOpen());
}

TEST(Profile, AnAchievementIsDraggedIntoViewAndCollectedOnce) {
  // Row of the achievement tables from which both the currency and the amount are read, so the
  // expected reward follows the tables.
  constexpr int kFirstLevel = 30;
  Shopper player({});
  player.Do("tap ProfilButton\nwait 1.2");
  EXPECT_TRUE(ShowsText("0/50"));
  EXPECT_TRUE(ProfilButton::ShowNewIco());
  player.Do("tap-text Achievements\nwait 0.6\ntap AchievementsEnumButton 2\nwait 0.3");
  // The reward cannot be tapped yet; the swipe below has to bring it into view first.
  EXPECT_FALSE(player.Can("tap AchievementRewardButton"));

  player.Swipe(8, 32);
  player.Do("wait 1.5\ntap AchievementRewardButton");
  const CurrencyEnum currency = AchievementData::GetAchievementCurrencyEnum(kFirstLevel);
  EXPECT_EQ(Global::GetCurency(currency), AchievementData::GetAchievementREWARD(kFirstLevel));
  EXPECT_FALSE(ProfilButton::ShowNewIco());

  player.Do(kClose);
  player.Do("tap ProfilButton\nwait 1.2");
  EXPECT_TRUE(ShowsText("Paid"));
  EXPECT_TRUE(playtest::ObjectsOfClass("AchievementRewardButton").empty());
}

TEST(Gallery, ADragScrollsToTheLastPictureAndOnlyATapShowsIt) {
  Shopper player({});
  player.Do("tap GalleryButton\nwait 1.2");
  const auto list = engine::Find<GallerySwipe>();
  ASSERT_GE(list->Texture.size(), 8u);
  for (const engine::Sprite& picture : list->Texture) EXPECT_GT(engine::NaturalSize(picture).x, 0);

  // Three drags of 25 touches each, from y 100 to 580 in steps of 20: the first is the press, the
  // last the release and the 23 between are moves.
  for (int drag = 0; drag < 3; ++drag) {
    for (int y = 100; y <= 580; y += 20) {
      const std::string phase = y == 100 ? "down" : y < 580 ? "move" : "up";
      player.Do("touch 0 " + phase + " 140 " + std::to_string(y));
    }
    player.Do("wait 1");
  }
  const auto preview = list->galleryController->SpritePlaceHolder;
  // The finger has passed over many items by now, so a preview still on the first picture shows
  // that no drag was taken for a tap.
  EXPECT_EQ(preview->sprite, list->Texture.front());
  player.Do("tap GalleryItem " + std::to_string(list->Texture.size() - 1));
  EXPECT_EQ(preview->sprite, list->Texture.back());
}

}  // namespace
}  // namespace game
