#include "engine/assets/image.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include "platform/files.h"

namespace engine {

constexpr int kChannels = 4;

Image DecodeImage(std::string_view bytes) {
  int width = 0, height = 0;
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> channels(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), int(bytes.size()),
                            &width, &height, nullptr, kChannels),
      stbi_image_free);
  if (!channels) return {};
  Image image(width, height);
  std::copy_n(channels.get(), image.pixels.size() * kChannels, &image.pixels.front().r);
  return image;
}

Image ReadPng(const std::filesystem::path& file) {
  const std::optional<std::string> bytes = platform::ReadFile(file);
  Image image = DecodeImage(bytes.value_or(""));
  if (image.pixels.empty()) {
    throw std::runtime_error(
        fmt::format("the image {} is {}", file.string(), bytes ? "damaged" : "missing"));
  }
  return image;
}

void WritePng(const Image& image, const std::filesystem::path& file) {
  if (image.pixels.empty() || !stbi_write_png(file.c_str(), image.width, image.height, kChannels,
                                              image.pixels.data(), image.width * kChannels)) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

glm::u8vec4 WithStraightAlpha(glm::u8vec4 pixel) {
  // Light that was only added has no alpha of its own.
  const int alpha = std::max({pixel.r, pixel.g, pixel.b, pixel.a});
  if (alpha == 0 || alpha == 255) return {glm::u8vec3(pixel), alpha};
  return {glm::ivec3(pixel) * 255 / alpha, alpha};
}

void Paste(Image& canvas, const Image& piece, int left, int top) {
  for (int y = std::max(0, -top); y < std::min(piece.height, canvas.height - top); ++y) {
    for (int x = std::max(0, -left); x < std::min(piece.width, canvas.width - left); ++x)
      canvas.At(left + x, top + y) = piece.At(x, y);
  }
}

}  // namespace engine
