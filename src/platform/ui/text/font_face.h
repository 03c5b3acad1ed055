#pragma once
// One font file read with FreeType: which characters it has, its metrics and its glyphs as coverage bitmaps.

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "platform/ui/text/glyph_bitmap.h"

namespace platform::typeset {

// A font file that is missing or cannot be read.
class FontError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Vertical metrics as fractions of the pixel size; they scale linearly because the glyphs are not hinted.
struct LineMetrics {
  float ascender = 0;     // above the baseline
  float descender = 0;    // below the baseline, positive
  float line_height = 0;  // from one baseline to the next
};

// The FreeType instance that faces are opened with; it outlives them.
class FontEngine {
 public:
  FontEngine();
  ~FontEngine();
  FontEngine(const FontEngine&) = delete;
  FontEngine& operator=(const FontEngine&) = delete;

 private:
  friend class FontFace;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

class FontFace {
 public:
  // `slanted` leans the upright glyphs for a family without an italic file. Throws FontError.
  FontFace(FontEngine& engine, const std::filesystem::path& file, bool slanted);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  bool HasGlyph(char32_t code) const;
  LineMetrics Metrics() const;
  // The pen's advance as a fraction of the pixel size.
  float Advance(char32_t code) const;
  // A character the face lacks comes out as the face's box for missing characters.
  GlyphBitmap Render(char32_t code, int pixel_size) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::typeset
