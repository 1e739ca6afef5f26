/*
 * Opens font files through FreeType and turns characters into glyph ids, advances and coverage
 * bitmaps. A static table pairs each font with its file and the face read from it; `Of` fills a
 * slot on demand and `SetFile` empties it again. Callers go from a character to an id with
 * `GlyphFor`, then from that id to pixels with `Rasterise`. Measures are read unscaled, so the
 * pixel size that `Rasterise` leaves on the shared face does not affect them.
 */
#include "engine/widgets/typeface.h"

#include <array>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

namespace engine {
namespace {

constexpr size_t kFontCount = 3;

/// Where each font is read from, and what was read.
struct Fonts {
  std::array<std::filesystem::path, kFontCount> files = {
      "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Bold.otf",
      "/usr/share/fonts/opentype/courier-prime/Courier Prime.otf",
      "/usr/share/fonts/opentype/courier-prime/Courier Prime Bold.otf",
  };
  std::array<std::unique_ptr<Typeface>, kFontCount> faces;
};

Fonts& TheFonts() {
  static Fonts fonts;
  return fonts;
}

// FreeType counts in 1/64 pixel, so 1.5 pixels become 96.
FT_Pos Sixtyfourths(float pixels) { return std::lround(pixels * 64); }

// Works on the outline, so it has to run before the glyph is rendered. If no stroker can be made,
// the glyph keeps its plain shape.
void Grow(FT_Library library, FT_Glyph& glyph, float rim) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library, &stroker)) return;
  FT_Stroker_Set(stroker, Sixtyfourths(rim), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                 0);
  // Takes the outer border only and destroys the old outline, leaving `glyph` to own the new one.
  FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
  FT_Stroker_Done(stroker);
}

Typeface::Bitmap Copy(const FT_BitmapGlyphRec& drawn) {
  const FT_Bitmap& source = drawn.bitmap;
  Typeface::Bitmap bitmap{{drawn.left, drawn.top}, {source.width, source.rows}};
  for (int y = 0; y < bitmap.size.y; ++y) {
    // A row may be padded: at a width of 5 and a pitch of 8, three bytes are skipped. `coverage`
    // is packed, with exactly `size.x` bytes a row.
    const uint8_t* row = source.buffer + y * source.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), row, row + source.width);
  }
  return bitmap;
}

}  // namespace

Typeface& Typeface::Of(Font font) {
  Fonts& fonts = TheFonts();
  auto& face = fonts.faces[size_t(font)];
  // If the constructor throws, the slot stays empty and the next call tries the file again.
  if (!face) face.reset(new Typeface(fonts.files[size_t(font)]));
  return *face;
}

// A font that opens stays loaded, so a following `Of` costs no second read.
bool Typeface::Opens(Font font) {
  try {
    Of(font);
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

Font Typeface::Readable(Font font) {
  if (Opens(font)) return font;
  // Prose reads best typed.
  for (const Font other : {Font::Typed, Font::TypedBold, Font::Heading}) {
    if (Opens(other)) return other;
  }
  // With no font to fall back on, the caller gets its own back, and `Of` will throw for it.
  return font;
}

void Typeface::SetFile(Font font, std::filesystem::path file) {
  Fonts& fonts = TheFonts();
  fonts.files[size_t(font)] = std::move(file);
  // Destroys the loaded face, so references from an earlier `Of` or `GlyphFor` for this font must
  // not be used afterwards.
  fonts.faces[size_t(font)].reset();
}

Typeface::Typeface(const std::filesystem::path& file) {
  // Anything but a regular file is damage; a pipe would hold the game until it was written to.
  std::error_code unreadable;
  if (!std::filesystem::is_regular_file(file, unreadable) || FT_Init_FreeType(&library_) ||
      FT_New_Face(library_, file.c_str(), 0, &face_) ||
      FT_Load_Char(face_, 'H', FT_LOAD_NO_SCALE)) {
    // The destructor does not run when a constructor throws, so the library is released here.
    FT_Done_FreeType(library_);
    throw std::runtime_error(fmt::format("the font {} is missing or damaged", file.string()));
  }
  // Unscaled metrics are in font units: a capital 700 high in an em of 1000 gives 0.7.
  capitalHeight_ = float(face_->glyph->metrics.horiBearingY) / face_->units_per_EM;
}

// Closing the library also frees the face opened from it.
Typeface::~Typeface() { FT_Done_FreeType(library_); }

// Each character is looked up once and then kept. The reference survives later insertions, as map
// elements do not move.
const Typeface::Glyph& Typeface::GlyphFor(char32_t character) {
  const auto [entry, isNew] = glyphs_.try_emplace(character);
  if (isNew) {
    uint32_t id = FT_Get_Char_Index(face_, character);
    // Index 0 is FreeType's answer for a character that the font lacks. If the question mark is
    // lacking too, the id stays 0.
    if (id == 0) id = FT_Get_Char_Index(face_, '?');
    FT_Load_Glyph(face_, id, FT_LOAD_NO_SCALE);
    entry->second = {id, float(face_->glyph->metrics.horiAdvance) / face_->units_per_EM};
  }
  return entry->second;
}

// Gives an empty bitmap if any step but the growing fails.
Typeface::Bitmap Typeface::Rasterise(uint32_t glyph, int pixelSize, float shift, float rim) {
  FT_Glyph shape = nullptr;
  if (FT_Set_Pixel_Sizes(face_, 0, pixelSize) ||
      FT_Load_Glyph(face_, glyph, FT_LOAD_TARGET_LIGHT) || FT_Get_Glyph(face_->glyph, &shape)) {
    return {};
  }
  if (rim > 0) Grow(library_, shape, rim);
  FT_Vector origin{Sixtyfourths(shift), 0};
  Bitmap bitmap;
  // On success the bitmap takes the outline's place in `shape`; on failure the outline stays.
  // Either way one release below is enough.
  if (!FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, &origin, true))
    bitmap = Copy(*reinterpret_cast<FT_BitmapGlyph>(shape));
  FT_Done_Glyph(shape);
  return bitmap;
}

}  // namespace engine
