/*
 * Decodes, writes and reworks four-channel images. ReadPng passes a file's bytes to DecodeImage
 * and turns a result without pixels into an exception. Shrunk has Blends plan the sampling of each
 * axis once, then lets Mix join four source pixels into each new one.
 */
#include "engine/assets/image.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/common.hpp>
#include <stb_image.h>
#include <stb_image_write.h>

#include "platform/files.h"

namespace engine {
namespace {

constexpr int kChannels = 4;

/// The two pixels that a new one lies between, and the second one's share of it, out of 256.
struct Blend {
  int first, second;
  uint32_t share;
};

std::vector<Blend> Blends(int from, int to) {
  std::vector<Blend> blends;
  for (int i = 0; i < to; ++i) {
    const float place = (float(i) + 0.5f) * float(from) / float(to) - 0.5f;
    blends.push_back(
        {int(place), std::min(int(place) + 1, from - 1), uint32_t(glm::fract(place) * 256)});
  }
  return blends;
}

/// Works on two channels at a time, each with a spare byte above it.
uint32_t Mix(uint32_t a, uint32_t b, uint32_t share) {
  constexpr uint32_t kEven = 0x00ff00ff, kHalf = 0x00800080;
  auto mix = [&](int shift) {
    // The weights add up to 256, so a channel reaches at most 255 * 256 + 128 = 65408 and cannot
    // carry into its neighbour. The 128 rounds: 10 and 20 at a share of 64 give 3328 >> 8 = 13.
    return ((a >> shift & kEven) * (256 - share) + (b >> shift & kEven) * share + kHalf) >> 8 &
           kEven;
  };
  return mix(0) | mix(8) << 8;
}

}  // namespace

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
  // Alpha is the largest channel, so no quotient passes 255: (200, 100, 0, 0) becomes (255, 127,
  // 0, 200). The product needs ints, as it overflows a byte.
  return {glm::ivec3(pixel) * 255 / alpha, alpha};
}

void Paste(Image& canvas, const Image& piece, int left, int top) {
  // Clips to the canvas: a `top` of -3 starts at the piece's row 3, and a piece wholly outside
  // runs no loop.
  for (int y = std::max(0, -top); y < std::min(piece.height, canvas.height - top); ++y) {
    for (int x = std::max(0, -left); x < std::min(piece.width, canvas.width - left); ++x)
      canvas.At(left + x, top + y) = piece.At(x, y);
  }
}

Image Shrunk(const Image& image, float scale) {
  // Sizes round down. Below a half, two neighbours per axis would no longer reach every source
  // pixel.
  Image small(int(float(image.width) * scale), int(float(image.height) * scale));
  const std::vector<Blend> columns = Blends(image.width, small.width);
  auto out = small.pixels.begin();
  for (const Blend& row : Blends(image.height, small.height)) {
    for (const Blend& column : columns) {
      auto along = [&](int y) {
        return Mix(std::bit_cast<uint32_t>(image.At(column.first, y)),
                   std::bit_cast<uint32_t>(image.At(column.second, y)), column.share);
      };
      *out++ = std::bit_cast<glm::u8vec4>(Mix(along(row.first), along(row.second), row.share));
    }
  }
  return small;
}

}  // namespace engine
