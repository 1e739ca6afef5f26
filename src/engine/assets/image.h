#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include <glm/ext/vector_uint4_sized.hpp>

namespace engine {

/// RGBA with straight alpha, top row first.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<glm::u8vec4> pixels;

  Image() = default;
  Image(int width, int height, glm::u8vec4 fill = glm::u8vec4(0))
      : width(width), height(height), pixels(size_t(width) * height, fill) {}

  glm::u8vec4& At(int x, int y) { return pixels[size_t(y) * width + x]; }
  glm::u8vec4 At(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

/// A PNG or a JPEG; empty if it is neither.
Image DecodeImage(std::string_view bytes);

/// Both throw when they fail, naming the file.
Image ReadPng(const std::filesystem::path& file);
void WritePng(const Image& image, const std::filesystem::path& file);

/// For a pixel whose colour has been multiplied by its alpha.
glm::u8vec4 WithStraightAlpha(glm::u8vec4 pixel);

/// `scale` is from a half to 1.
Image Shrunk(const Image& image, float scale);

/// Replaces the pixels of `canvas` that `piece` covers.
void Paste(Image& canvas, const Image& piece, int left, int top);

}  // namespace engine
