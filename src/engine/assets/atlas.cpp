/*
 * Finds pictures by names such as "shelf/picture", and cuts one out of its page when its pixels
 * are wanted. The first request for a shelf reads all the indexes in its folder and keeps them for
 * the whole run. Lookups after that touch only memory, but ReadPicture decodes a page at every
 * call.
 */
#include "engine/assets/atlas.h"

#include <map>
#include <mutex>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/asset_folder.h"
#include "engine/assets/atlas_index.h"
#include "engine/assets/atlas_page.h"

namespace engine {
namespace {

/// The pictures of all the atlases in one folder.
struct Shelf {
  // Pictures point at these paths. A set's elements stay put as it grows or is moved, but a copied
  // Shelf would still point into the old one.
  std::set<std::filesystem::path> pages;
  std::map<Sprite, Picture> pictures;
};

AtlasIndex ReadIndex(const std::string& shelf, const std::filesystem::path& file) {
  try {
    Archive archive(file, AtlasIndex::kKind);
    AtlasIndex index;
    index.Transfer(archive);
    return index;
  } catch (const std::runtime_error& error) {
    // The archive's error is a single word, such as "damaged", that ends this sentence.
    throw std::runtime_error(
        fmt::format("the atlas {}/{} is {}", shelf, file.stem().string(), error.what()));
  }
}

Shelf ReadShelf(const std::string& name) {
  Shelf shelf;
  // A folder that cannot be opened gives an empty shelf instead of an exception.
  std::error_code noFolder;
  for (const auto& file : std::filesystem::directory_iterator(AssetFolder() / name, noFolder)) {
    if (file.path().extension() != AtlasIndex::kExtension) continue;
    for (const AtlasIndex::Entry& entry : ReadIndex(name, file).entries) {
      // Inserting a path that is already there returns the existing one, so all pictures of a page
      // share one pointer.
      const auto page = shelf.pages.insert(AtlasIndex::PageFile(file, entry.page)).first;
      shelf.pictures[name + '/' + entry.name] = {&*page, entry.area, entry.size, entry.border,
                                                 entry.isOpaque};
    }
  }
  return shelf;
}

const Shelf& ShelfNamed(const std::string& name) {
  static std::mutex mutex;
  static std::map<std::string, Shelf> shelves;

  // The lock is held while a shelf is read, so two threads never read it twice. If reading throws,
  // nothing is stored and the next call tries again.
  const std::scoped_lock lock(mutex);
  const auto found = shelves.find(name);
  return (found != shelves.end() ? found : shelves.emplace(name, ReadShelf(name)).first)->second;
}

}  // namespace

const Picture& FindPicture(const Sprite& sprite) {
  const auto& pictures = ShelfNamed(sprite.substr(0, sprite.find('/'))).pictures;
  const auto found = pictures.find(sprite);
  if (found == pictures.end())
    throw std::runtime_error(fmt::format("the picture {} is missing", sprite));
  return found->second;
}

Vec2 NaturalSize(const Sprite& sprite) { return FindPicture(sprite).size; }

Image ReadPicture(const Sprite& sprite) {
  const Picture& picture = FindPicture(sprite);
  const Image page = ReadPage(*picture.page);
  const glm::ivec2 size = glm::round(picture.size * kPixelsPerUnit);
  // A corner at 0.25 of a page 400 wide is pixel 100, so the page is pasted at -100 to bring that
  // corner to the image's origin.
  const glm::ivec2 corner = glm::round(picture.area.min * Vec2(page.width, page.height));
  Image image(size.x, size.y);
  Paste(image, page, -corner.x, -corner.y);
  for (glm::u8vec4& pixel : image.pixels) pixel = WithStraightAlpha(pixel);
  return image;
}

std::vector<Sprite> SpritesOnShelf(const std::string& shelf) {
  std::vector<Sprite> sprites;
  for (const auto& [sprite, picture] : ShelfNamed(shelf).pictures) sprites.push_back(sprite);
  return sprites;
}

}  // namespace engine
