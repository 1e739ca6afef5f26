#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/image.h"
#include "engine/core/math.h"

namespace engine {

/// A baked picture by name, such as "kit/coin_gold". Empty shows nothing.
using Sprite = std::string;

/// Pictures are baked at twice the size they are shown at.
inline constexpr float kPixelsPerUnit = 2;

/// In units. Throws if there is no such picture.
Vec2 NaturalSize(const Sprite& sprite);

/// Decodes its whole page, so it is slow.
Image ReadPicture(const Sprite& sprite);

/// The names of all the pictures of a shelf, such as "kit", in alphabetical order.
std::vector<Sprite> SpritesOnShelf(const std::string& shelf);

struct NamedPicture {
  /// Within its shelf: "coin_gold".
  std::string name;
  Image image;
  /// Left, bottom, right and top, in units: the rim that keeps its size when the picture stretches.
  Vec4 border{0};
};

/// Packs pictures into the pages of an atlas, with an index beside them. A shelf may hold any
/// number of atlases, and a page is decoded only when something on it is drawn.
void SaveAtlas(const std::vector<NamedPicture>& pictures, const std::filesystem::path& path);

/// An atlas of one picture, named after `path`.
void SavePicture(const Image& image, const std::filesystem::path& path, Vec4 border = Vec4(0));

}  // namespace engine
