/*
 * Pastes finished pictures into one sheet over an opaque mount colour. Turnaround, FilmStrip and
 * FilmScene each gather their tiles first and then hand them to Grid, which works out where every
 * tile goes before it pastes. That order matters, because drawing a label inside Grid clears the
 * scene.
 */
#include "art/workshop/studio/contact_sheet.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/widgets/text.h"

namespace art::studio {
namespace {

using namespace engine;

constexpr int kGap = 4;
constexpr int kLabelHeight = 22;
constexpr Color kMount = Rgb(0x22252a);
const glm::u8vec4 kMountPixel(0x22, 0x25, 0x2a, 255);

// The words are photographed as an object in the scene, so whatever else stands there has to go
// first or it would show in the label.
Image Label(const std::string& words, int width) {
  Clear();
  const Ref<Text> text = GameObject::Create("Label")->Add<Text>(words);
  text->font = Font::TypedBold;
  text->size = 16;
  text->box.x = float(width);
  text->color = Rgb(0xe6d9b8);
  return TakeFlat({width, kLabelHeight}, kMount);
}

Image OnMount(Image image) {
  for (glm::u8vec4& pixel : image.pixels)
    pixel = {glm::mix(Vec3(kMountPixel), Vec3(pixel), float(pixel.a) / 255), 255};
  return image;
}

}  // namespace

Image Grid(const std::vector<Tile>& tiles, int columns) {
  std::vector<glm::ivec2> places;
  glm::ivec2 next(0), extent(0);
  for (const auto& [label, image] : tiles) {
    // `extent` covers every earlier row, so the new one starts below the tallest tile so far. With
    // 3 columns the fourth tile is the first to wrap.
    if (!places.empty() && ssize(places) % columns == 0) next = {0, extent.y + kGap};
    places.push_back(next);
    const int height = image.height + (label.empty() ? 0 : kLabelHeight);
    extent = glm::max(extent, next + glm::ivec2(image.width, height));
    next.x += image.width + kGap;
  }

  Image sheet(extent.x, extent.y, kMountPixel);
  for (size_t i = 0; i < tiles.size(); ++i) {
    const auto& [label, image] = tiles[i];
    Paste(sheet, OnMount(image), places[i].x, places[i].y);
    if (!label.empty())
      Paste(sheet, Label(label, image.width), places[i].x, places[i].y + image.height);
  }
  return sheet;
}

Image Turnaround(std::string_view model, Shot shot, const Placing& placing) {
  std::vector<Tile> views;
  for (const float yaw : {0.f, 40.f, 90.f, 180.f}) {
    Place(model, placing);
    shot.yaw = yaw;
    views.push_back({"", Take(shot)});
  }
  return Grid(views, int(views.size()));
}

Image FilmStrip(std::string_view model, const std::string& state, const Shot& shot, int frames) {
  const std::shared_ptr<const Model> baked = LoadModel(model);
  const Clip* clip = baked->rig.FindClip(state);
  if (!clip) throw std::runtime_error(fmt::format("{} has no state \"{}\"", model, state));
  // A looping clip leaves out its end, which would repeat its start: 1 s in 8 frames steps by
  // 0.125 and stops at 0.875. Any other clip steps by 1/7 and ends on its last moment.
  const float step = clip->duration / float(clip->loops ? frames : std::max(frames - 1, 1));

  // All moments stand in the scene together while the eye is worked out, so that one framing holds
  // every one of them.
  for (int i = 0; i < frames; ++i) Place(model, {.state = state, .time = float(i) * step});
  const Shot framed = Framed(shot);
  Clear();

  std::vector<Tile> tiles;
  for (int i = 0; i < frames; ++i) {
    Place(model, {.state = state, .time = float(i) * step});
    tiles.push_back({fmt::format("{} {:.2f}", state, float(i) * step), Take(framed)});
  }
  return Grid(tiles, frames);
}

Image FilmScene(const Shot& shot, const std::vector<float>& times) {
  const Shot framed = Framed(shot);
  std::vector<Tile> tiles;
  float now = 0;
  for (const float time : times) {
    // `times` have to ascend, as Run does nothing for a negative span.
    Run(time - now);
    now = time;
    tiles.push_back({fmt::format("{:.2f} s", time), Glimpse(framed)});
  }
  return Grid(tiles, int(tiles.size()));
}

}  // namespace art::studio
