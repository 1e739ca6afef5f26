/*
 * Builds a goal's card from its width alone, measuring each piece from the card's center: picture
 * at the left, text beside it, and the status place at the right end. The caller gets handles to
 * the pieces and fills or shows them later. AddProgressBar needs a finished row, since it hangs
 * its bar on the progress number.
 */
#include "scenes/menu/task_row.h"

namespace game::scenes {
namespace {

using kit::Align;
using kit::Object;
using kit::Vec2;

constexpr float kPictureRoom = 150;
constexpr Vec2 kStatusSize = kTaskButtonSize;
constexpr float kMargin = 22;

}  // namespace

TaskRow MakeTaskRow(Object card, float width, const std::string& buttonLabel) {
  // The text starts 150 in from the left edge: a width of 760 gives 150 - 380 = -230.
  const float left = kPictureRoom - width / 2;
  // At a width of 760 this is 296 - 22 = 274, so the button ends 22 short of the card's edge at
  // 380.
  const Vec2 status((width - kStatusSize.x) / 2 - kMargin, 0);
  // What the picture and the button leave, less a gap of 8: 412 at a width of 760.
  const float room = width - kPictureRoom - kStatusSize.x - kMargin - 8;

  kit::Card(card, {.size = {width, kTaskRowHeight}});
  return {
      .card = card,
      .picture = kit::Picture(card, {.at = {left - 70, 0}, .size = Vec2(116)}),
      .title =
          kit::Heading(card, {.at = {left, 37}, .size = 38, .width = room, .align = Align::Left}),
      .note = kit::Paragraph(card, {.at = {left + room / 2, -7}, .box = {room, 44}, .size = 20}),
      .reward = kit::Price(card, {.at = {left, -43}, .size = 28, .align = Align::Left}),
      .progress = kit::Number(card, {.at = status + Vec2(0, 18), .size = 48}),
      .button = kit::Button(
          card, {.at = status, .size = kStatusSize, .label = buttonLabel, .tone = kit::Go}),
      .stamp = kit::Stamp(
          card, {.at = status, .size = {kStatusSize.x, 62}, .text = "Paid", .color = kit::kOlive}),
  };
}

void AddProgressBar(const TaskRow& row, std::function<float()> share) {
  const Object fill =
      kit::Bar(row.progress->Owner(), {.at = {0, -44}, .size = {kStatusSize.x - 8, 24}});
  // The bar is built full and then scaled in x. Nothing here clamps the share, so it has to stay
  // within 0 to 1.
  kit::EveryFrame(fill, [fill, share = std::move(share)] { fill->SetLocalScale({share(), 1, 1}); });
}

}  // namespace game::scenes
