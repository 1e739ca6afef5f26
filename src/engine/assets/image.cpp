#include "engine/assets/image.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

namespace engine {

constexpr int kChannels = 4;

Image ReadPng(const std::filesystem::path& file) {
  int width = 0, height = 0;
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> bytes(
      stbi_load(file.c_str(), &width, &height, nullptr, kChannels), stbi_image_free);
  if (!bytes) {
    throw std::runtime_error(fmt::format("the image {} is {}", file.string(),
                                         std::filesystem::exists(file) ? "damaged" : "missing"));
  }
  Image image(width, height);
  std::copy_n(bytes.get(), image.pixels.size() * kChannels, &image.pixels.front().r);
  return image;
}

void WritePng(const Image& image, const std::filesystem::path& file) {
  if (image.pixels.empty() || !stbi_write_png(file.c_str(), image.width, image.height, kChannels,
                                              image.pixels.data(), image.width * kChannels)) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

void Paste(Image& canvas, const Image& piece, int left, int top) {
  for (int y = std::max(0, -top); y < std::min(piece.height, canvas.height - top); ++y) {
    for (int x = std::max(0, -left); x < std::min(piece.width, canvas.width - left); ++x)
      canvas.At(left + x, top + y) = piece.At(x, y);
  }
}

}  // namespace engine
