#include "engine/assets/atlas_page.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <stb_image_write.h>

#include "engine/assets/archive.h"

namespace engine {
namespace {

constexpr std::string_view kKind = "corbask page 1";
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

Image Read(const std::filesystem::path& file) {
  std::string colours;
  std::vector<uint8_t> alphaSteps;
  Archive(file, kKind)(colours, alphaSteps);
  Image page = DecodeImage(colours);
  if (page.pixels.empty() || page.pixels.size() != alphaSteps.size())
    throw std::runtime_error("damaged");

  uint8_t alpha = 0;
  for (size_t i = 0; i < alphaSteps.size(); ++i) {
    alpha += alphaSteps[i];
    glm::u8vec4& pixel = page.pixels[i];
    if (alpha < 255) pixel = {glm::min(glm::u8vec3(pixel), alpha), alpha};
  }
  return page;
}

}  // namespace

void WritePage(Image page, const std::filesystem::path& file) {
  std::vector<uint8_t> alphaSteps;
  uint8_t previous = 0;
  for (glm::u8vec4& pixel : page.pixels) {
    pixel = {(glm::ivec3(pixel) * int(pixel.a) + 127) / 255, pixel.a};
    alphaSteps.push_back(uint8_t(pixel.a - std::exchange(previous, pixel.a)));
  }
  std::string colours = EncodeJpeg(page);
  Archive archive;
  archive(colours, alphaSteps);
  archive.Save(file, kKind);
}

Image ReadPage(const std::filesystem::path& file) {
  try {
    return Read(file);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("the atlas page {} is {}", file.string(), error.what()));
  }
}

}  // namespace engine
