#pragma once

#include <filesystem>

#include "engine/assets/sprite.h"

namespace engine {

/// Where a baked picture lies in its atlas.
struct Picture {
  /// The image that it is on. The same object for every picture of a page, for the whole run.
  const std::filesystem::path* page = nullptr;
  /// In parts of the page, from its top left.
  Rect area;
  /// In units.
  Vec2 size{0};
  Vec4 border{0};
  /// Nothing shows through it anywhere.
  bool isOpaque = false;
};

/// Reads only indexes, never pixels. The answer lasts for the whole run. Throws if there is none.
const Picture& FindPicture(const Sprite& sprite);

}  // namespace engine
