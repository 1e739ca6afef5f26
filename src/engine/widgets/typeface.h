#pragma once

#include <cstdint>
#include <filesystem>
#include <unordered_map>
#include <vector>

#include "engine/widgets/text.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

/// A font file. Its measures are shares of the font's size, the same however large it is drawn.
class Typeface {
 public:
  struct Glyph {
    uint32_t id;
    float advance;
  };
  struct Bitmap {
    /// Of its top left, in pixels right of and above the pen.
    glm::ivec2 offset{0};
    glm::ivec2 size{0};
    /// Top row first.
    std::vector<uint8_t> coverage;
  };

  /// Opened at first use. Throws if the file is missing or damaged.
  static Typeface& Of(Font font);

  /// `font` if it opens, or else another that does, for text that has to be read whichever font
  /// is damaged.
  static Font Readable(Font font);

  /// Reads `font` from `file` from now on, as a test of a damaged font does.
  static void SetFile(Font font, std::filesystem::path file);

  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;
  ~Typeface();

  /// A question mark for a character that the font lacks.
  const Glyph& GlyphFor(char32_t character);
  float CapitalHeight() const { return capitalHeight_; }

  /// Draws a glyph `shift` pixels to the right of the pen, grown by `rim` pixels on every side.
  Bitmap Rasterise(uint32_t glyph, int pixelSize, float shift, float rim);

 private:
  explicit Typeface(const std::filesystem::path& file);
  static bool Opens(Font font);

  FT_LibraryRec_* library_ = nullptr;
  FT_FaceRec_* face_ = nullptr;
  float capitalHeight_ = 0;
  std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace engine
