/*
 * Opens every family in every style up front, then answers measuring and drawing requests from two
 * caches. A request first picks a family with FaceFor(), then swaps in the replacement mark
 * through Drawable() if that family lacks the character. Advance() stops at the face's metrics,
 * while Draw() renders, grows the outline and stores the picture in the atlas.
 */
#include "platform/ui/text/fonts.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/ui/text/font_files.h"
#include "platform/ui/text/rich_text.h"

namespace platform::typeset {
namespace {

// Cache keys: code point (21 bits), style (2), family (4), size (10) and outline (5) in one number.
std::uint64_t Key(char32_t code, FontStyle style, int face, int pixel_size = 0, int outline = 0) {
  return static_cast<std::uint64_t>(code) | static_cast<std::uint64_t>(style) << 21 |
         static_cast<std::uint64_t>(face) << 23 | static_cast<std::uint64_t>(pixel_size) << 27 |
         static_cast<std::uint64_t>(outline) << 37;
}

std::unique_ptr<FontFace> OpenStyle(FontEngine& engine, const FontFileFinder& finder, const FontFamilyFiles& family,
                                    FontStyle style, const std::filesystem::path& folder) {
  if (auto file = finder.Find(family.files[static_cast<std::size_t>(style)])) {
    return std::make_unique<FontFace>(engine, *file, false);
  }
  // Without an italic file the upright face of the same weight is leant instead.
  if (IsItalic(style)) {
    FontStyle upright = MakeFontStyle(IsBold(style), false);
    if (auto file = finder.Find(family.files[static_cast<std::size_t>(upright)])) {
      return std::make_unique<FontFace>(engine, *file, true);
    }
  }
  // Reached when the wanted file is missing and, for an italic style, the upright one too. The
  // message names the file first asked for.
  throw FontError(fmt::format("the font file {} ({}) is not under {}; install the package {}",
                              family.files[static_cast<std::size_t>(style)], family.name, folder.string(),
                              family.package));
}

}  // namespace

Fonts::Fonts(const FontSettings& settings) : atlas_(settings.atlas_page_size) {
  FontFileFinder finder(settings.folder);
  for (const FontFamilyFiles& files : InterfaceFontFamilies()) {
    Family& family = families_.emplace_back();
    family.name = files.name;
    for (int style = 0; style < kFontStyleCount; ++style) {
      family.faces[static_cast<std::size_t>(style)] =
          OpenStyle(engine_, finder, files, static_cast<FontStyle>(style), settings.folder);
    }
  }
}

// Members go in reverse order of declaration, so the faces in families_ are closed before engine_
// shuts down the FreeType library they belong to.
Fonts::~Fonts() = default;

const FontFace& Fonts::Face(int face, FontStyle style) const {
  return *families_[static_cast<std::size_t>(face)].faces[static_cast<std::size_t>(style)];
}

// Has two passes over the families in fallback order, the second looking for the replacement mark.
// If no family has that either, 0 is returned and the main face draws its box for missing
// characters.
int Fonts::FaceFor(char32_t code, FontStyle style) const {
  for (int face = 0; face < static_cast<int>(families_.size()); ++face) {
    if (Face(face, style).HasGlyph(code)) return face;
  }
  for (int face = 0; face < static_cast<int>(families_.size()); ++face) {
    if (Face(face, style).HasGlyph(kReplacementChar)) return face;
  }
  return 0;
}

std::string_view Fonts::FamilyName(int face) const { return families_[static_cast<std::size_t>(face)].name; }

char32_t Fonts::Drawable(char32_t code, int face, FontStyle style) const {
  return Face(face, style).HasGlyph(code) ? code : kReplacementChar;
}

float Fonts::Advance(char32_t code, float pixel_size, FontStyle style) {
  // The key leaves the face at 0 because code and style already decide it. The stored value is per
  // em, so one entry serves every size: 0.5 gives 10 px at size 20.
  std::uint64_t key = Key(code, style, 0);
  auto found = advances_.find(key);
  if (found == advances_.end()) {
    int face = FaceFor(code, style);
    found = advances_.emplace(key, Face(face, style).Advance(Drawable(code, face, style))).first;
  }
  return found->second * pixel_size;
}

LineMetrics Fonts::Metrics(float pixel_size, FontStyle style) const {
  LineMetrics em = Face(0, style).Metrics();
  return {em.ascender * pixel_size, em.descender * pixel_size, em.line_height * pixel_size};
}

Glyph Fonts::Draw(char32_t code, int pixel_size, FontStyle style, int outline) {
  // Clamping comes before the key is built, so requests for 600 and 512 px share one entry and the
  // values fit their bits.
  pixel_size = std::clamp(pixel_size, 1, kMaxPixelSize);
  outline = std::clamp(outline, 0, kMaxOutline);
  int face = FaceFor(code, style);
  std::uint64_t key = Key(code, style, face, pixel_size, outline);
  if (auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  // The outline is grown before the glyph is stored, so left, bottom and the size already include
  // it: an outline of 2 moves left and bottom by -2 and adds 4 to both sides.
  GlyphBitmap bitmap = Dilated(Face(face, style).Render(Drawable(code, face, style), pixel_size), outline);
  Glyph glyph{face, bitmap.left, bitmap.bottom, bitmap.width, bitmap.height, atlas_.Add(bitmap)};
  glyphs_.emplace(key, glyph);
  return glyph;
}

}  // namespace platform::typeset
