/*
 * Holds the paints and finishes that the cast shares, so that skin, cloth and blood look alike
 * from figure to figure. The functions take a hex colour and fix the surface numbers that go with
 * a material; the constants are ready-made. The paints are worked out at compile time, and
 * `inline` lets many sources include the constants as one definition.
 */
#pragma once

#include "art/workshop/sculpt/clay.h"
#include "art/workshop/shapes/finish.h"

namespace art::cast {

// Skin takes much of a zombie's tint and gear little, so a tinted zombie keeps its features.
constexpr sculpt::Paint DeadSkin(uint32_t hex) { return {engine::Rgb(hex), 0.25f, 0, 0.5f, 0.52f}; }
/// A boss turns red to show that it can be hurt, which must be plain from far off.
constexpr sculpt::Paint BossSkin(uint32_t hex) { return {engine::Rgb(hex), 0.35f, 0, 0.6f, 0.85f}; }
// Leaves the last number of Paint at its default, unlike the other mixers here.
constexpr sculpt::Paint Skin(uint32_t hex) { return {engine::Rgb(hex), 0.12f, 0, 0.12f}; }
constexpr sculpt::Paint Cloth(uint32_t hex) { return {engine::Rgb(hex), 0, 0, 0.5f, 0.38f}; }
constexpr sculpt::Paint Leather(uint32_t hex) { return {engine::Rgb(hex), 0.4f, 0, 0.35f, 0.25f}; }
constexpr sculpt::Paint Plate(uint32_t hex) { return {engine::Rgb(hex), 0.45f, 0, 0.8f, 0.3f}; }
constexpr sculpt::Paint Hair(uint32_t hex) { return {engine::Rgb(hex), 0.1f, 0, 0.5f, 0.4f}; }
constexpr sculpt::Paint Ember(uint32_t hex) { return {engine::Rgb(hex), 0, 1, 0, 0}; }

inline constexpr sculpt::Paint kBlood{engine::Rgb(0x5e100c), 0.6f, 0, 0.9f, 0.2f};
inline constexpr sculpt::Paint kOldBlood{engine::Rgb(0x4a1c14), 0.1f, 0, 0.8f, 0.3f};
inline constexpr sculpt::Paint kGore{engine::Rgb(0x8c302a), 0.7f, 0, 0.8f, 0.2f};
inline constexpr sculpt::Paint kGullet{engine::Rgb(0x1e0608), 0, 0, 0, 0};
inline constexpr sculpt::Paint kBruise{engine::Rgb(0x4c3448), 0.2f, 0, 0.6f, 0.35f};
inline constexpr sculpt::Paint kMould{engine::Rgb(0x5c6c40), 0.1f, 0, 0.9f, 0.4f};
inline constexpr sculpt::Paint kMud{engine::Rgb(0x403426), 0, 0, 1, 0.4f};
inline constexpr sculpt::Paint kSoot{engine::Rgb(0x1e1c1c), 0, 0, 1, 0.4f};
inline constexpr sculpt::Paint kRust{engine::Rgb(0x7c4424), 0, 0, 1, 0.4f};
inline constexpr sculpt::Paint kBone{engine::Rgb(0xe0d4b0), 0.3f, 0, 0.5f, 0.5f};
// Mixed by Leather, so a change to its surface numbers reaches both constants as well.
inline constexpr sculpt::Paint kBrownLeather = Leather(0x482e1c);
inline constexpr sculpt::Paint kBlackLeather = Leather(0x2a2624);

// A finish takes the bare hex value, where a paint needs it passed through engine::Rgb.
inline constexpr shapes::Finish kIvory{.colour = 0xe6dab2, .gloss = 0.4f, .grime = 0.4f};
inline constexpr shapes::Finish kThread = shapes::Matte(0x24140f);

}  // namespace art::cast
