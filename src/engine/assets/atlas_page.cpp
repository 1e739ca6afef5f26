#include "engine/assets/atlas_page.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <stb_image_write.h>

#include "engine/assets/archive.h"

namespace engine {
namespace {

constexpr std::string_view kKind = "corbask page 2";
constexpr int kQuality = 90;

std::string EncodeJpeg(const Image& image) {
  std::string bytes;
  auto append = [](void* to, void* data, int size) {
    static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
  };
  stbi_write_jpg_to_func(append, &bytes, image.width, image.height, 4, image.pixels.data(),
                         kQuality);
  return bytes;
}

/// Its colours, and how its alpha changes from each pixel to the next.
struct Stored {
  std::string colours;
  std::vector<uint8_t> alphaSteps;
};

/// `page` has its colours multiplied by its alpha already.
Stored Store(const Image& page) {
  Stored stored{EncodeJpeg(page), {}};
  stored.alphaSteps.reserve(page.pixels.size());
  uint8_t previous = 0;
  for (const glm::u8vec4 pixel : page.pixels)
    stored.alphaSteps.push_back(uint8_t(pixel.a - std::exchange(previous, pixel.a)));
  return stored;
}

Image Restore(const Stored& stored) {
  Image page = DecodeImage(stored.colours);
  if (page.pixels.empty() || page.pixels.size() != stored.alphaSteps.size())
    throw std::runtime_error("damaged");

  uint8_t alpha = 0;
  for (size_t i = 0; i < stored.alphaSteps.size(); ++i) {
    alpha += stored.alphaSteps[i];
    glm::u8vec4& pixel = page.pixels[i];
    if (alpha < 255) pixel = {glm::min(glm::u8vec3(pixel), alpha), alpha};
  }
  return page;
}

}  // namespace

void WritePage(Image page, const std::filesystem::path& file) {
  for (glm::u8vec4& pixel : page.pixels)
    pixel = {(glm::ivec3(pixel) * int(pixel.a) + 127) / 255, pixel.a};
  // The smaller copy is made from the exact pixels, not from the JPEG's.
  Stored full = Store(page), reduced = Store(Shrunk(page, kReducedPageScale));
  Archive archive;
  archive(reduced.colours, reduced.alphaSteps, full.colours, full.alphaSteps);
  archive.Save(file, kKind);
}

Image ReadPage(const std::filesystem::path& file, PageSize size) {
  try {
    // Only the size asked for is kept while it is decoded.
    const Stored stored = [&] {
      Stored reduced, full;
      Archive(file, kKind)(reduced.colours, reduced.alphaSteps, full.colours, full.alphaSteps);
      return std::move(size == PageSize::Full ? full : reduced);
    }();
    return Restore(stored);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("the atlas page {} is {}", file.string(), error.what()));
  }
}

}  // namespace engine
