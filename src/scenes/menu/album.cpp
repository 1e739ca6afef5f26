/*
 * Builds an open book from two halves that slide separately, and returns the groups to fill with
 * the width left on each.
 */
#include "scenes/menu/album.h"

namespace game::scenes {
namespace {

using kit::Vec2;

/// How far the cover runs off the screen.
constexpr float kBleed = 40;
/// Of the screen's width.
constexpr float kPageShare = 0.755f;

}  // namespace

Album AddAlbum(kit::Object pane, const BookSlide& leftSlide, const BookSlide& rightSlide) {
  const SlidingBook left = AddBook(pane, leftSlide, kit::ScreenSize().x * (1 - kPageShare) - 12);
  // The leather runs 40 units past the left edge of its half and stops 8 short of the right: it is
  // 32 wider and shifted by -24.
  kit::Cover(left.content, {.at = {-kBleed / 2 - 4, 0}, .size = left.size + Vec2(kBleed - 8, -24)});
  const kit::Object cover = kit::Group(left.content, "Cover", {-10, 0});

  const SlidingBook right = AddBook(pane, rightSlide, kit::ScreenSize().x * kPageShare);
  const kit::Object book = kit::Book(right.content, {.size = right.size - Vec2(12, 24)});
  return {.leftBook = left.book,
          .rightBook = right.book,
          .cover = cover,
          .page = kit::Group(book, "Page", {14, 0}),
          .coverWidth = left.size.x - 40,
          .pageWidth = right.size.x - 148};
}

}  // namespace game::scenes
