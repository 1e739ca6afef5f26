/*
 * Turns figures into pixels by way of librsvg and cairo. Rasterise renders a figure's SVG document
 * into a buffer of cairo's words and converts them to straight alpha; DrawOver blends such a
 * picture onto an existing one, and AddAtlas packs many into a sprite atlas. Errors from librsvg
 * end up as exceptions.
 */
#include "art/workshop/svg/drawing.h"

#include <cmath>
#include <memory>
#include <stdexcept>

#include <glm/common.hpp>
#include <librsvg/rsvg.h>

#include "engine/assets/sprite.h"

namespace art::svg {
namespace {

template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* owned) { Release(owned); })>;

// Takes ownership of `error`. The exception copies the message before the error is freed.
[[noreturn]] void Fail(GError* error) {
  const Owned<GError, g_error_free> owned(error);
  throw std::runtime_error(owned->message);
}

/// Cairo keeps a pixel as one word, its colour multiplied by its alpha.
glm::u8vec4 Straightened(uint32_t argb) {
  const uint32_t alpha = argb >> 24;
  if (alpha == 0) return glm::u8vec4(0);
  auto channel = [&](int shift) {
    // Adding half of alpha rounds to nearest: a channel of 64 under alpha 128 becomes (16320 + 64)
    // / 128 = 128. The cap holds a channel that exceeds its alpha.
    return std::min(255u, (((argb >> shift) & 0xff) * 255 + alpha / 2) / alpha);
  };
  return {channel(16), channel(8), channel(0), alpha};
}

}  // namespace

engine::Image Rasterise(const Figure& figure, glm::vec2 size, float pixelsPerUnit) {
  const std::string document = figure.Document(size);
  GError* error = nullptr;
  const Owned<RsvgHandle, g_object_unref> handle(rsvg_handle_new_from_data(
      reinterpret_cast<const guint8*>(document.data()), document.size(), &error));
  if (!handle) Fail(error);

  engine::Image image(std::lround(size.x * pixelsPerUnit), std::lround(size.y * pixelsPerUnit));
  // Cairo draws straight into this buffer, so it is declared before the surface and outlives it.
  std::vector<uint32_t> words(image.pixels.size());
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(words.data()), CAIRO_FORMAT_ARGB32, image.width,
      image.height, image.width * sizeof(uint32_t)));
  const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
  const RsvgRectangle viewport = {0, 0, double(image.width), double(image.height)};
  if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) Fail(error);
  // Cairo may hold back drawing until a flush, so the words are read only after it.
  cairo_surface_flush(surface.get());

  std::ranges::transform(words, image.pixels.begin(), Straightened);
  return image;
}

void DrawOver(engine::Image& ground, const Figure& figure, glm::vec2 size) {
  // The scale comes from the width alone, so `size` must have the ground's proportions: 800 x 600
  // pixels with a size of 400 x 300 give 2 pixels per unit.
  const engine::Image over = Rasterise(figure, size, ground.width / size.x);
  for (size_t i = 0; i < ground.pixels.size(); ++i) {
    const glm::vec4 top = over.pixels.at(i);
    const glm::vec3 mixed = glm::mix(glm::vec3(ground.pixels[i]), glm::vec3(top), top.a / 255);
    ground.pixels[i] = {glm::round(mixed), 255};
  }
}

void AddAtlas(Shelf& shelf, std::string name, std::vector<Drawings (*)()> groups) {
  // The groups draw when the recipe is called with its path, not while it is being added.
  shelf.Add(std::move(name), [groups = std::move(groups)](const std::filesystem::path& path) {
    std::vector<engine::NamedPicture> pictures;
    for (auto draw : groups) {
      for (const auto& [sprite, size, figure, border] : draw()) {
        pictures.push_back(
            {sprite, Rasterise(figure, size, engine::kPixelsPerUnit), {border, border}});
      }
    }
    engine::SaveAtlas(pictures, path);
  });
}

}  // namespace art::svg
