/*
 * Makes textures, and the noise pictures that fill some of them. FillChannel sums octaves of
 * gradient noise in floats and writes one channel; NoiseImage and CloudImage are built from it,
 * and CloudImage then derives slopes from its density. NewTexture reserves the storage and sets
 * the filters, and Upload copies each level into it while it is still bound.
 */
#include "engine/render/gl/textures.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/core/random.h"

namespace engine::gl {
namespace {

constexpr int kNoiseSide = 512;

/// Adds gradient noise of `cells` cells a side, which has to be a power of two.
void AddOctave(std::vector<float>& field, int cells, float weight, Random& random) {
  std::vector<Vec2> slopes(size_t(cells) * cells);
  for (Vec2& slope : slopes)
    slope = Vec2{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)} * weight;

  // A power of two up to 512 divides the side exactly; more cells would make the span 0.
  const int span = kNoiseSide / cells;
  auto ease = [](float t) { return t * t * (3 - 2 * t); };
  for (int y = 0; y < kNoiseSide; ++y) {
    const float v = (float(y % span) + 0.5f) / float(span), down = ease(v);
    const Vec2* top = &slopes[size_t(y / span) * cells];
    // The last row of cells borrows the first row's slopes, and `side` does the same across, which
    // is what makes the noise tile.
    const Vec2* bottom = &slopes[size_t((y / span + 1) % cells) * cells];
    // Along a row, a cell's corners on one side add up to a line: its slope and its height.
    auto side = [&](int cell) {
      const Vec2 a = top[cell % cells], b = bottom[cell % cells];
      // x is the slope along u and y the height at the corner's own u. Working this out once per
      // cell edge leaves a few multiplications for each pixel.
      return glm::mix(Vec2(a.x, a.y * v), Vec2(b.x, b.y * (v - 1)), down);
    };
    float* out = &field[size_t(y) * kNoiseSide];
    for (int cell = 0; cell < cells; ++cell) {
      const Vec2 left = side(cell), right = side(cell + 1);
      for (int x = 0; x < span; ++x) {
        const float u = (float(x) + 0.5f) / float(span);
        *out++ += glm::mix(left.x * u + left.y, right.x * (u - 1) + right.y, ease(u));
      }
    }
  }
}

/// Each weight is that of an octave with twice the cells of the one before.
void FillChannel(Image& image, int channel, int cells, std::initializer_list<float> weights) {
  Random random(channel + 1);
  // The noise swings both ways around the middle, so the sum starts at 0.5, and is clamped before
  // it is narrowed to a byte.
  std::vector<float> field(image.pixels.size(), 0.5f);
  for (const float weight : weights) {
    AddOctave(field, cells, weight, random);
    cells *= 2;
  }
  for (size_t i = 0; i < field.size(); ++i)
    image.pixels[i][channel] = uint8_t(Clamp01(field[i]) * 255);
}

}  // namespace

MipChain WithSmallerCopies(Image image, int copies) {
  MipChain levels;
  levels.push_back(std::move(image));
  // Three copies of a 256 by 256 image give four levels, down to 32. It stops sooner once the
  // shorter side is 1.
  while (ssize(levels) <= copies && std::min(levels.back().width, levels.back().height) > 1)
    levels.push_back(Shrunk(levels.back(), 0.5f));
  return levels;
}

Texture NewTexture(Unit unit, GLenum format, int width, int height, int levels, GLint wrap) {
  Texture texture;
  Bind(unit, texture);
  // This storage cannot be resized, so a new size takes a new texture, as in ShadowMap::Allocate.
  glTexStorage2D(GL_TEXTURE_2D, levels, format, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return texture;
}

// Needs at least one level, and each has to be half the one before, rounded down, as the reserved
// storage expects.
Texture Upload(Unit unit, const MipChain& levels, GLint wrap) {
  Texture texture =
      NewTexture(unit, GL_RGBA8, levels[0].width, levels[0].height, int(levels.size()), wrap);
  for (int i = 0; i < ssize(levels); ++i) {
    glTexSubImage2D(GL_TEXTURE_2D, i, 0, 0, levels[i].width, levels[i].height, GL_RGBA,
                    GL_UNSIGNED_BYTE, levels[i].pixels.data());
  }
  return texture;
}

Image NoiseImage() {
  Image image(kNoiseSide, kNoiseSide, glm::u8vec4(255));
  FillChannel(image, 0, 4, {0.2f, 0.3f, 0.32f, 0.3f, 0.3f, 0.28f, 0.3f});
  FillChannel(image, 1, 8, {0.7f, 0.45f, 0.25f, 0.12f});
  return image;
}

Image CloudImage() {
  constexpr int kReach = 4, kSlopeGain = 2;
  Image image(kNoiseSide, kNoiseSide);
  FillChannel(image, 2, 4, {0.75f, 0.5f, 0.28f, 0.16f, 0.09f, 0.05f});
  auto density = [&](int x, int y) {
    // Adding the side first keeps the remainder from going negative: x = -4 reads column 508.
    return image.At((x + kNoiseSide) % kNoiseSide, (y + kNoiseSide) % kNoiseSide).b;
  };
  // Level ground is 128; a rise of 20 gives 168, and one of 64 or more is held at 255.
  auto slope = [](int rise) { return uint8_t(std::clamp(128 + kSlopeGain * rise, 0, 255)); };
  for (int y = 0; y < kNoiseSide; ++y) {
    for (int x = 0; x < kNoiseSide; ++x) {
      // Writing in place is fine, as the slopes read blue and write red and green.
      image.At(x, y).r = slope(density(x + kReach, y) - density(x - kReach, y));
      image.At(x, y).g = slope(density(x, y + kReach) - density(x, y - kReach));
    }
  }
  return image;
}

}  // namespace engine::gl
