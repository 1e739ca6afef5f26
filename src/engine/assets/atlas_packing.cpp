#include <algorithm>
#include <stdexcept>

#include <stb_rect_pack.h>

#include "engine/assets/atlas_index.h"
#include "engine/assets/atlas_page.h"
#include "engine/assets/sprite.h"

namespace engine {
namespace {

/// A larger picture gets a page of its own. It is just short of a power of two, for which a
/// software rasteriser would stop to compile one more sampler.
constexpr int kPageSide = 2044;
/// Each picture's edge is repeated this far out, and starts on a multiple of it, so that neither
/// filtering nor the smaller copies of the page mix it with its neighbours.
constexpr int kGutter = 4;

int WithGutters(int side) { return (side + kGutter - 1) / kGutter * kGutter + 2 * kGutter; }

glm::ivec2 ExtentOf(const std::vector<stbrp_rect>& cells) {
  glm::ivec2 extent(0);
  for (const stbrp_rect& cell : cells)
    extent = glm::max(extent, {cell.x + cell.w, cell.y + cell.h});
  return extent;
}

/// Says whether all of them found room.
bool Pack(std::vector<stbrp_rect>& cells, int width) {
  stbrp_context context;
  std::vector<stbrp_node> nodes(width);
  stbrp_init_target(&context, width, kPageSide, nodes.data(), width);
  return stbrp_pack_rects(&context, cells.data(), int(cells.size()));
}

/// The width at which `cells` waste least of a page; the widest if they need more than one.
int SnuggestWidth(std::vector<stbrp_rect> cells) {
  int snuggest = kPageSide;
  int leastArea = kPageSide * kPageSide;
  for (int width = kPageSide; width > 0 && Pack(cells, width); width -= 2 * kGutter) {
    const glm::ivec2 extent = ExtentOf(cells);
    if (extent.x * extent.y >= leastArea) continue;
    leastArea = extent.x * extent.y;
    snuggest = width;
  }
  return snuggest;
}

/// Takes as many as fit on one page out of `waiting`, and says where they go.
std::vector<stbrp_rect> FillPage(std::vector<stbrp_rect>& waiting) {
  const auto large = std::ranges::find_if(
      waiting, [](const stbrp_rect& cell) { return std::max(cell.w, cell.h) > kPageSide; });
  if (large != waiting.end()) {
    const stbrp_rect alone{.id = large->id, .w = large->w, .h = large->h};
    waiting.erase(large);
    return {alone};
  }

  Pack(waiting, SnuggestWidth(waiting));
  const auto packed = std::ranges::stable_partition(
      waiting, [](const stbrp_rect& cell) { return !cell.was_packed; });
  std::vector<stbrp_rect> cells(packed.begin(), packed.end());
  waiting.erase(packed.begin(), packed.end());
  return cells;
}

Image BlankPageFor(const std::vector<stbrp_rect>& cells) {
  const glm::ivec2 extent = ExtentOf(cells);
  return {extent.x, extent.y};
}

void FillCell(Image& page, const stbrp_rect& cell, const Image& image) {
  for (int y = 0; y < cell.h; ++y) {
    for (int x = 0; x < cell.w; ++x) {
      page.At(cell.x + x, cell.y + y) = image.At(std::clamp(x - kGutter, 0, image.width - 1),
                                                 std::clamp(y - kGutter, 0, image.height - 1));
    }
  }
}

AtlasIndex::Entry EntryFor(const NamedPicture& picture, const stbrp_rect& cell, const Image& page,
                           int pageNumber) {
  const Vec2 pageSize(page.width, page.height);
  const Vec2 corner(cell.x + kGutter, cell.y + kGutter);
  const Vec2 size(picture.image.width, picture.image.height);
  return {.name = picture.name,
          .page = pageNumber,
          .area = {corner / pageSize, (corner + size) / pageSize},
          .size = size / kPixelsPerUnit,
          .border = picture.border,
          .isOpaque = std::ranges::all_of(picture.image.pixels,
                                          [](glm::u8vec4 pixel) { return pixel.a == 255; })};
}

}  // namespace

void SaveAtlas(const std::vector<NamedPicture>& pictures, const std::filesystem::path& path) {
  std::vector<stbrp_rect> waiting;
  for (const auto& [name, image, border] : pictures) {
    if (image.pixels.empty()) throw std::runtime_error("the picture " + name + " is empty");
    waiting.push_back(
        {.id = int(waiting.size()), .w = WithGutters(image.width), .h = WithGutters(image.height)});
  }

  const auto indexFile = std::filesystem::path(path) += AtlasIndex::kExtension;
  AtlasIndex index;
  for (int number = 0; !waiting.empty(); ++number) {
    const std::vector<stbrp_rect> cells = FillPage(waiting);
    Image page = BlankPageFor(cells);
    for (const stbrp_rect& cell : cells) {
      FillCell(page, cell, pictures[cell.id].image);
      index.entries.push_back(EntryFor(pictures[cell.id], cell, page, number));
    }
    WritePage(std::move(page), AtlasIndex::PageFile(indexFile, number));
  }

  Archive archive;
  index.Transfer(archive);
  archive.Save(indexFile, AtlasIndex::kKind);
}

void SavePicture(const Image& image, const std::filesystem::path& path, Vec4 border) {
  SaveAtlas({{path.filename().string(), image, border}}, path);
}

}  // namespace engine
