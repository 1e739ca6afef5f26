#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/widgets/text.h"

namespace engine {

/// Where each glyph of a text goes, in its object's space. A line is as high as the font's size,
/// with its capitals in the middle.
struct TextLayout {
  /// The fields of a Text that decide its layout.
  struct Style {
    Font font;
    float size;
    Text::Align align;
    Text::Anchor anchor;
    Vec2 box;
    bool wraps;
    float lineSpacing;

    bool operator==(const Style&) const = default;
  };
  struct Glyph {
    uint32_t id;
    /// The left end of its baseline.
    Vec2 pen;
  };

  std::string text;
  Style style;
  float fittedSize;
  std::vector<Glyph> glyphs;
  Rect bounds;

  TextLayout(std::string text, const Style& style);
};

}  // namespace engine
