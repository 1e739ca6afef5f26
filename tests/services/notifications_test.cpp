/*
 * Moves a settable calendar and sends the app into pauses, resumes and quits, then reads back
 * which reminders were stored. A pause schedules them and a resume clears them, so a test that
 * pauses more than once resumes in between.
 */
#include "services/notifications/notifications.h"

#include "engine/frame.h"
#include "platform/files.h"
#include "services/notifications/notification_button.h"
#include "tests/support/frames.h"
#include "tests/support/reminders.h"

namespace game {
namespace {

using platform::Calendar;
using support::ReminderTimes;
using testing::ElementsAre;
using testing::IsEmpty;

// Takes the month, day and time and supplies the year. Text that cannot be parsed throws at once
// instead of giving a wrong date.
platform::DateTime At(const std::string& time) { return Calendar::Parse("2026-" + time).value(); }

class Reminders : public testing::Test {
 protected:
  // The data folder and the calendar have to be ready before Load. The stored file is broken on
  // purpose, so every test here also shows that an unreadable one does not keep reminders from
  // working.
  Reminders() {
    platform::DataFolder::Open(folder.Path());
    platform::DataFolder::WriteText(platform::kNotificationsFile, R"({"pending": [broken)");
    Calendar::Set(At("03-02 10:00:00"));
    Notifications::Load();
    support::RunFrames();
  }

  platform::TemporaryFolder folder;
};

TEST_F(Reminders, ComeAtFiveAtLeastFourHoursAfterLeavingAndAreClearedOnReturn) {
  // The fourth of March is a Wednesday. The ids are Friday's, Saturday's, Sunday's and Wednesday's.
  const std::map<std::string, std::vector<std::string>> daysByPause = {
      {"03-04 12:59:00", {"03-06", "03-07", "03-08", "03-04"}},
      {"03-04 13:00:00", {"03-06", "03-07", "03-08", "03-04"}},
      {"03-04 13:00:01", {"03-06", "03-07", "03-08", "03-11"}},
      {"03-06 18:00:00", {"03-13", "03-07", "03-08", "03-11"}},
      {"03-29 23:59:59", {"04-03", "04-04", "04-05", "04-01"}}};
  // At 13:00:00 there are exactly four hours left until 17:00, so that Wednesday still counts; a
  // second later it moves on to 11 March. The days stand in the order of the ids and not of time,
  // and they are copied because the hour is appended to them.
  for (auto [pause, days] : daysByPause) {
    for (std::string& day : days) day += " 17:00";
    Calendar::Set(At(pause));
    engine::NotifyPause();
    EXPECT_EQ(ReminderTimes(), days) << pause;
    engine::NotifyResume();
    EXPECT_THAT(ReminderTimes(), IsEmpty());
  }
}

TEST_F(Reminders, ComeAtFiveLocalTimeOnEitherSideOfAChangeOfTheClocks) {
  // Central European time, whose summer time starts on Sunday the 29th of March 2026 at 02:00.
  Calendar::SetZone("CET-1CEST,M3.5.0,M10.5.0/3");
  Calendar::Set(At("03-25 10:00:00"));
  engine::NotifyPause();
  // In universal time: Friday, Saturday and Wednesday are an hour behind, Sunday two.
  EXPECT_THAT(ReminderTimes(),
              ElementsAre("03-27 16:00", "03-28 16:00", "03-29 15:00", "03-25 16:00"));
  engine::NotifyResume();
  // And back again on the 25th of October.
  Calendar::Set(At("10-21 10:00:00"));
  engine::NotifyPause();
  // Only Sunday falls after the change, so its 17:00 is 16:00 in universal time, while the other
  // three are still two hours behind.
  EXPECT_THAT(ReminderTimes(),
              ElementsAre("10-23 15:00", "10-24 15:00", "10-25 16:00", "10-21 15:00"));
}

TEST_F(Reminders, AreNotDoubledByQuittingWhilePaused) {
  engine::NotifyPause();
  // The pause has already stored the four reminders, so a quit that added its own would raise the
  // count above 4.
  engine::NotifyQuit();
  const auto stored = support::StoredNotifications();
  ASSERT_EQ(stored["pending"].size(), 4);
  const auto& reminder = stored["pending"]["0"];
  EXPECT_EQ(reminder["content"], R"(SAY "YES" AND KILL ALL ZOMBIES!)");
  // A reminder does not repeat by itself; the next pause schedules a new set.
  EXPECT_EQ(reminder["millisToRepeat"], 0);
  EXPECT_TRUE(stored["channels"].contains(reminder["channelId"].get<std::string>()));
}

TEST_F(Reminders, AreNotScheduledWhileSwitchedOff) {
  const auto button = engine::GameObject::Create("Switch")->Add<NotificationButton>();
  // Each click flips the switch. The first turns reminders off, and the one further down must
  // bring all four back.
  button->Clicked();
  engine::NotifyPause();
  EXPECT_THAT(ReminderTimes(), IsEmpty());

  engine::NotifyResume();
  button->Clicked();
  engine::NotifyPause();
  EXPECT_EQ(ReminderTimes().size(), 4);
}

TEST_F(Reminders, SpareTheNightAndTheNextFewMinutes) {
  const auto notifications = Notifications::Instance;
  // The clock stands at 10:00:00, so 10:05:59 is too soon and 10:06:00 is just far enough ahead.
  // The night runs from 22:00 up to 08:00: 21:59 and 08:00 are kept, 22:00 and 07:59 are dropped.
  for (const char* time : {"03-02 10:05:59", "03-02 10:06:00", "03-02 21:59:00", "03-02 22:00:00",
                           "03-03 07:59:00", "03-03 08:00:00"}) {
    notifications->CreateNotification(At(time), "Title", "Message");
  }
  EXPECT_THAT(ReminderTimes(), ElementsAre("03-02 10:06", "03-02 21:59", "03-03 08:00"));
  EXPECT_FALSE(Notifications::HoursIsEmpty(221));
  EXPECT_TRUE(Notifications::HoursIsEmpty(222));

  // Ids go only to reminders that were accepted, so 0, 1 and 2 are the three listed above, and
  // removing the outer two leaves 21:59.
  notifications->Remove(std::array{0, 2});
  EXPECT_THAT(ReminderTimes(), ElementsAre("03-02 21:59"));
}

}  // namespace
}  // namespace game
