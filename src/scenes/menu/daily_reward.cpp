/*
 * Builds the daily reward pane: a book page with a row of five day cards, a short note and an OK
 * button. The controller is added to the pane first and given its fade, sound and book, and then
 * the cards are made from a fixed table. Each card hands its star to the controller, while the
 * highlight of the current day follows the controller's static reward number by itself, frame by
 * frame.
 */
#include <array>

#include <fmt/format.h>

#include "progression/daily/daily_reward_controller.h"
#include "scenes/menu/panes.h"
#include "scenes/sounds.h"

namespace game::scenes {
namespace {

using kit::Object;
using kit::Vec2;

constexpr Vec2 kSize{960, 620};
constexpr Vec2 kDaySize{156, 270};
constexpr float kDayPitch = 172;

struct Day {
  const char* what;
  const char* factor;
  std::vector<engine::Sprite> icons;
};

// A card's index here is its place in the row, its printed day less one, and the number that
// RewardNo() is compared with.
const std::array<Day, 5> kDays = {{{"Silver", "x2", {"kit/coin_silver"}},
                                   {"XP", "x2", {"kit/experience"}},
                                   {"Silver", "x3", {"kit/coin_silver"}},
                                   {"XP", "x3", {"kit/experience"}},
                                   {"Silver+XP", "x4", {"kit/coin_silver", "kit/experience"}}}};

/// Returns its star.
kit::Ref<engine::SpriteRenderer> AddDay(const DailyRewardController& reward, Object row,
                                        int index) {
  const Day& day = kDays[index];
  const Object card = kit::Card(row, {.size = kDaySize, .tilt = index % 2 ? -1.2f : 1.2f});
  kit::Number(card, {.at = {0, 106}, .text = fmt::format("Day {}", index + 1), .size = 34});
  const Object gilding = kit::Highlight(card, {.size = kDaySize});
  // The callback hangs on the fade, so Fade has to be set before a card is added. Both numbers
  // start at 0: a RewardNo() of 2 lights the card that reads "Day 3".
  kit::EveryFrame(reward.Fade,
                  [=] { gilding->SetActive(index == DailyRewardController::RewardNo()); });
  const Object prize = kit::Lineup(card, {0, -64}, {44, 0});
  for (const auto& icon : day.icons) kit::Picture(prize, {.size = Vec2(46), .sprite = icon});
  kit::Heading(prize, {.text = day.factor, .size = 46, .color = kit::kRed});
  kit::Typed(card, {.at = {0, -108}, .text = day.what});
  return kit::Picture(card, {.at = {0, 26}, .size = Vec2(116), .sprite = "kit/star_pale"});
}

}  // namespace

void AddDailyReward(const MenuStage& stage) {
  const Object pane = stage.menu->dailyRewardController = kit::Group(stage.root, "Daily reward");
  const auto reward = pane->Add<DailyRewardController>();
  reward->Fade = AddFade(pane);
  reward->ShowHideAudio = AddSound(pane, "book");
  const SlidingBook book = AddBook(pane, DailyRewardController::kSlide, kSize.x);
  reward->Book = book.book;

  const Object page = kit::Book(book.content, {.at = {0, -6}, .size = kSize}, kit::Binding::Top);
  kit::Title(page,
             {.at = {0, 184}, .width = 840, .text = "Daily reward", .align = kit::Align::Centre});
  const Object days = kit::Lineup(page, {0, 24}, {kDayPitch, 0});
  // Stars are pushed in the order of the days, so the star of "Day 1" comes first.
  for (int day = 0; day < std::ssize(kDays); ++day)
    reward->Stars.push_back(AddDay(*reward, days, day));
  kit::Paragraph(page,
                 {.at = {-130, -198},
                  .box = {580, 90},
                  .text = "The gold star multiplies what your first mission of the day earns. "
                          "Report every day to move up."});
  kit::Button(page, {.at = {305, -198}, .size = {230, 84}, .label = "OK", .tone = kit::Go})
      ->Add<CloseRewardPaneButton>()
      ->menucontroller = stage.menu;
}

}  // namespace game::scenes
