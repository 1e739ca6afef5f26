/*
 * Turns UTF-8 text into positioned glyphs. Decode makes characters, Fit seeks the largest size at
 * which SetAt, with the help of Wrap and Measure, keeps the lines inside the box, and the
 * constructor places the glyphs of that block. Line widths are in font sizes, so the size matters
 * to them only through where the lines break.
 */
#include "engine/widgets/text_layout.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <string_view>

#include "engine/widgets/typeface.h"

namespace engine {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();

/// A malformed sequence becomes a question mark, and control characters but the line feed go.
std::u32string Decode(std::string_view utf8) {
  std::u32string characters;
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = uint8_t(utf8[i++]);
    const int length = std::countl_one(lead);
    char32_t character = lead & (0x7f >> length);
    int read = 1;
    // For 0xC3 0xA9 the lead byte gives a length of 2 and the bits 3, and 3 << 6 | 0x29 is 0xE9. A
    // byte that does not continue the sequence is left for the next round to decode.
    for (; read < length && i < utf8.size() && std::countl_one(uint8_t(utf8[i])) == 1; ++read)
      character = character << 6 | (utf8[i++] & 0x3f);
    if (length == 1 || read < length) character = '?';
    if (character == '\t') character = ' ';
    if (character >= ' ' || character == '\n') characters += character;
  }
  return characters;
}

/// Widths here are in font sizes.
struct Line {
  std::u32string_view characters;
  float width;
};

Line Measure(Typeface& face, std::u32string_view characters) {
  while (characters.ends_with(' ')) characters.remove_suffix(1);
  float width = 0;
  for (const char32_t character : characters) width += face.GlyphFor(character).advance;
  return {characters, width};
}

/// Breaks only at blanks, so a long word may stick out.
void Wrap(Typeface& face, std::u32string_view rest, float room, std::vector<Line>& lines) {
  auto endOfWordFrom = [&](size_t from) {
    return std::min(rest.find(' ', rest.find_first_not_of(' ', from)), rest.size());
  };
  do {
    size_t end = room == kUnlimited ? rest.size() : endOfWordFrom(0);
    // The line is measured with one more word until that exceeds the room. The first word is taken
    // unmeasured, so each round uses something up.
    while (end < rest.size() && Measure(face, rest.substr(0, endOfWordFrom(end))).width <= room)
      end = endOfWordFrom(end);
    lines.push_back(Measure(face, rest.substr(0, end)));
    rest.remove_prefix(std::min(rest.find_first_not_of(' ', end), rest.size()));
  } while (!rest.empty());
}

struct Block {
  std::vector<Line> lines;
  float size;
  Vec2 extent;
};

Block SetAt(float size, std::u32string_view text, const TextLayout::Style& style) {
  // A box 320 wide has room for 10 at size 32 and for 20 at size 16.
  const float room = style.wraps && style.box.x > 0 ? style.box.x / size : kUnlimited;
  std::vector<Line> lines;
  // With <=, empty text and a final line feed still give a line, and std::ranges::max below needs
  // at least one.
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    Wrap(Typeface::Of(style.font), text.substr(start, end - start), room, lines);
    start = end + 1;
  }
  const Vec2 extent(std::ranges::max(lines, {}, &Line::width).width,
                    1 + float(lines.size() - 1) * style.lineSpacing);
  return {std::move(lines), size, extent * size};
}

/// The block at the largest size, up to the style's own, that fits its box.
Block Fit(std::u32string_view text, const TextLayout::Style& style) {
  constexpr int kHalvings = 9;
  constexpr float kSlack = 1e-3f;
  auto fits = [&](const Block& block) {
    return (style.box.x <= 0 || block.extent.x <= style.box.x + kSlack) &&
           (style.box.y <= 0 || block.extent.y <= style.box.y + kSlack);
  };
  if (Block whole = SetAt(style.size, text, style); fits(whole)) return whole;

  // Nine halvings close in on the size. From 32 the lower end starts at 0.0625, which is what
  // remains if no size tried fits.
  float fitting = style.size / (1 << kHalvings), tooLarge = style.size;
  for (int i = 0; i < kHalvings; ++i) {
    const float size = (fitting + tooLarge) / 2;
    (fits(SetAt(size, text, style)) ? fitting : tooLarge) = size;
  }
  return SetAt(fitting, text, style);
}

}  // namespace

TextLayout::TextLayout(std::string utf8, const Style& style) : text(std::move(utf8)), style(style) {
  // The block's lines are views into this string, so it has to outlive them.
  const std::u32string characters = Decode(text);
  const Block block = Fit(characters, style);
  fittedSize = block.size;

  // Both enumerations run from one side through the middle to the other.
  const float leftShare = float(style.align) / 2, aboveShare = float(style.anchor) / 2;
  const Vec2 topLeft(-block.extent.x * leftShare, block.extent.y * aboveShare);
  bounds = {topLeft - Vec2(0, block.extent.y), topLeft + Vec2(block.extent.x, 0)};

  Typeface& face = Typeface::Of(style.font);
  // Centres the capitals in the line's height: were they 0.7 high, the baseline would lie 0.85
  // below the top, with 0.15 free above and below them.
  Vec2 pen(0, topLeft.y - fittedSize * (1 + face.CapitalHeight()) / 2);
  for (const Line& line : block.lines) {
    pen.x = -line.width * fittedSize * leftShare;
    for (const char32_t character : line.characters) {
      const Typeface::Glyph& glyph = face.GlyphFor(character);
      if (character != ' ') glyphs.push_back({glyph.id, pen});
      pen.x += glyph.advance * fittedSize;
    }
    pen.y -= fittedSize * style.lineSpacing;
  }
}

}  // namespace engine
