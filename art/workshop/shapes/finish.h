#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace art::shapes {

/// The colour that is written 0xRRGGBB.
constexpr glm::vec3 Rgb(uint32_t hex) {
  auto channel = [hex](int shift) { return static_cast<float>(hex >> shift & 0xff) / 255; };
  return {channel(16), channel(8), channel(0)};
}

/// What a surface is made of. Every amount runs from 0 to 1.
struct Finish {
  uint32_t colour = 0x808080;
  float gloss = 0;
  float glow = 0;
  float grime = 0.5f;
  /// How far the bevels have worn through to the colour `bare`.
  float wear = 0;
  uint32_t bare = 0xb4b6b8;
};

constexpr Finish Paint(uint32_t colour) {
  return {.colour = colour, .gloss = 0.25f, .grime = 0.7f, .wear = 0.45f, .bare = 0xa39e90};
}

constexpr Finish Metal(uint32_t colour, float gloss = 0.6f) {
  return {.colour = colour, .gloss = gloss, .grime = 0.4f, .wear = 0.55f, .bare = 0xc4c8cc};
}

constexpr Finish Timber(uint32_t colour, float gloss = 0.05f) {
  return {.colour = colour, .gloss = gloss, .grime = 0.7f, .wear = 0.4f, .bare = 0xc9a070};
}

/// Cloth, stone, earth and the like.
constexpr Finish Matte(uint32_t colour, float grime = 0.8f) {
  return {.colour = colour, .grime = grime};
}

constexpr Finish Glowing(uint32_t colour, float glow = 1) {
  return {.colour = colour, .glow = glow, .grime = 0};
}

constexpr Finish kIron = Metal(0x3b3c40, 0.3f);
constexpr Finish kSteel = Metal(0x82878e, 0.9f);
constexpr Finish kBrass{
    .colour = 0xa8822f, .gloss = 0.8f, .grime = 0.3f, .wear = 0.6f, .bare = 0xf5dc90};
constexpr Finish kCopper{
    .colour = 0xb8643a, .gloss = 0.7f, .grime = 0.3f, .wear = 0.6f, .bare = 0xf0b088};
constexpr Finish kRust{.colour = 0x6e4026, .grime = 1, .wear = 0.4f, .bare = 0x9c6238};
/// For the mouth of a hole that is only painted on.
constexpr Finish kHollow{.colour = 0x0a0a0b, .grime = 0};

}  // namespace art::shapes
