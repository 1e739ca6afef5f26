#pragma once

#include "scenes/menu/stage.h"

namespace game::scenes {

/// A book in two halves that slide in from either side: a leather cover and a ring-bound page.
struct Album {
  /// What the pane's rule moves.
  kit::Object leftBook, rightBook;
  /// The middle of what is seen of each half.
  kit::Object cover, page;
  /// The room on them.
  float coverWidth, pageWidth;
};

Album AddAlbum(kit::Object pane, const BookSlide& leftSlide, const BookSlide& rightSlide);

}  // namespace game::scenes
