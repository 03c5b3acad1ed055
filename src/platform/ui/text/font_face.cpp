/*
 * Opens one outline font through FreeType and hands out its measures and glyph pictures. Metrics
 * and advances are read in font units and divided by units_per_em, so they do not depend on a
 * pixel size; only Render() sets one. Advance() and Render() both load into the face's single
 * glyph slot, each load replacing the last, so results are copied out before returning.
 */
#include "platform/ui/text/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <fmt/format.h>

namespace platform::typeset {
namespace {

// How far the slanted style leans: x moves by this much per unit of height (about 12 degrees).
constexpr double kSlant = 0.21;
constexpr double kFixedOne = 65536.0;  // 1.0 in FreeType's 16.16 numbers

}  // namespace

struct FontEngine::Impl {
  FT_Library library = nullptr;
};

FontEngine::FontEngine() : impl_(std::make_unique<Impl>()) {
  if (FT_Init_FreeType(&impl_->library) != 0) throw FontError("the font engine could not start");
}

FontEngine::~FontEngine() { FT_Done_FreeType(impl_->library); }

struct FontFace::Impl {
  FT_Face face = nullptr;
  bool slanted = false;
  float units_per_em = 1;

  // Loads the glyph at the size last set, leaning it when the face is slanted.
  void Load(char32_t code, FT_Int32 flags) const {
    // Row by row the matrix is (1, kSlant; 0, 1): x gains 0.21 of y and y stays, so a point 100
    // units up moves 21 to the right.
    FT_Matrix shear{static_cast<FT_Fixed>(kFixedOne), static_cast<FT_Fixed>(kSlant * kFixedOne), 0,
                    static_cast<FT_Fixed>(kFixedOne)};
    // The face remembers its transform, so it is set before each load; null brings back the
    // identity.
    FT_Set_Transform(face, slanted ? &shear : nullptr, nullptr);
    FT_Load_Glyph(face, FT_Get_Char_Index(face, code), flags);
  }
};

FontFace::FontFace(FontEngine& engine, const std::filesystem::path& file, bool slanted)
    : impl_(std::make_unique<Impl>()) {
  if (FT_New_Face(engine.impl_->library, file.c_str(), 0, &impl_->face) != 0) {
    throw FontError(fmt::format("the font file {} cannot be read", file.string()));
  }
  if (!FT_IS_SCALABLE(impl_->face)) {
    // A constructor that throws never gets its destructor run, so the face has to be closed here.
    FT_Done_Face(impl_->face);
    throw FontError(fmt::format("the font file {} holds no outline font", file.string()));
  }
  impl_->slanted = slanted;
  impl_->units_per_em = impl_->face->units_per_EM;
}

FontFace::~FontFace() { FT_Done_Face(impl_->face); }

// FreeType answers index 0 for a character the font does not map.
bool FontFace::HasGlyph(char32_t code) const { return FT_Get_Char_Index(impl_->face, code) != 0; }

LineMetrics FontFace::Metrics() const {
  const FT_Face face = impl_->face;
  // FreeType gives the descender as negative below the baseline; the sign is turned to match
  // LineMetrics. With 2048 units per em, -512 becomes 0.25.
  return {face->ascender / impl_->units_per_em, -face->descender / impl_->units_per_em,
          face->height / impl_->units_per_em};
}

float FontFace::Advance(char32_t code) const {
  impl_->Load(code, FT_LOAD_NO_SCALE);
  return static_cast<float>(impl_->face->glyph->advance.x) / impl_->units_per_em;
}

GlyphBitmap FontFace::Render(char32_t code, int pixel_size) const {
  FT_Face face = impl_->face;
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixel_size));
  impl_->Load(code, FT_LOAD_RENDER | FT_LOAD_NO_HINTING);
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  GlyphBitmap glyph;
  // Blanks such as the space have no pixels and return the empty bitmap.
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.width == 0 || bitmap.rows == 0) return glyph;
  glyph.width = static_cast<int>(bitmap.width);
  glyph.height = static_cast<int>(bitmap.rows);
  glyph.left = face->glyph->bitmap_left;
  // bitmap_top is the height of the top row above the baseline: a top of 10 with 12 rows gives a
  // bottom of -2, below the baseline.
  glyph.bottom = face->glyph->bitmap_top - glyph.height;
  glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
  // FreeType's rows run from the top down; ours from the bottom up.
  for (int row = 0; row < glyph.height; ++row) {
    // Rows are `pitch` bytes apart, which may be more than the width.
    const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
    std::copy(source, source + glyph.width,
              glyph.coverage.begin() + static_cast<std::ptrdiff_t>(glyph.height - 1 - row) * glyph.width);
  }
  return glyph;
}

}  // namespace platform::typeset
