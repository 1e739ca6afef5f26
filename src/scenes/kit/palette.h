/*
 * Names the colours that the kit's widgets share, in one set dark enough to read on paper and one
 * light enough for dark grounds.
 */
#pragma once

#include "engine/core/math.h"

namespace game::kit {

// For writing on paper.
inline constexpr engine::Color kInk = engine::Rgb(0x2e271f);
inline constexpr engine::Color kFadedInk = engine::Rgb(0x6b5c45);
inline constexpr engine::Color kOlive = engine::Rgb(0x5d6b2f);
inline constexpr engine::Color kRed = engine::Rgb(0x8f1d12);
inline constexpr engine::Color kNavy = engine::Rgb(0x2f4d66);
inline constexpr engine::Color kLeather = engine::Rgb(0x4a2a1a);

// For writing on leather, steel and the battlefield.
inline constexpr engine::Color kPaper = engine::Rgb(0xe6d9b8);
inline constexpr engine::Color kCream = engine::Rgb(0xfbf3dc);
inline constexpr engine::Color kGold = engine::Rgb(0xd9a521);
// Brighter than kRed, as kLime is than kOlive and kSky than kNavy: choose from each pair by what
// lies behind the writing.
inline constexpr engine::Color kScarlet = engine::Rgb(0xe0432a);
inline constexpr engine::Color kLime = engine::Rgb(0xa6c04e);
inline constexpr engine::Color kSky = engine::Rgb(0x86b4d2);

/// Shadows, outlines and dimmers.
inline constexpr engine::Color kSoot = engine::Rgb(0x120d09);

}  // namespace game::kit
