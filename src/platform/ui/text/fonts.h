#pragma once
// The interface's fonts: the font families with their styles, and every glyph drawn so far, cached by face,
// size, style and outline in one shared atlas. Lives on the main thread.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/ui/text/font_face.h"
#include "platform/ui/text/font_style.h"
#include "platform/ui/text/glyph_atlas.h"

namespace platform::typeset {

struct FontSettings {
  std::filesystem::path folder = "/usr/share/fonts";  // searched with its subfolders
  int atlas_page_size = 1024;                         // px
};

// A drawn glyph: where it sits around the pen and where its picture is in the atlas.
struct Glyph {
  int face = 0;    // family index: 0 the main family, then the fallbacks
  int left = 0;    // px from the pen
  int bottom = 0;  // px from the baseline, up
  int width = 0;   // px
  int height = 0;  // px
  AtlasSlot slot;
};

class Fonts {
 public:
  static constexpr int kMaxPixelSize = 512;  // px; larger requests are drawn at this size
  static constexpr int kMaxOutline = 16;     // px

  // Opens every family's faces; throws FontError naming a missing file and its package.
  explicit Fonts(const FontSettings& settings = {});
  ~Fonts();

  // The family that draws a character: the first that has it, else the one that has the replacement mark.
  int FaceFor(char32_t code, FontStyle style) const;
  std::string_view FamilyName(int face) const;

  // The pen's advance in px; measuring draws nothing.
  float Advance(char32_t code, float pixel_size, FontStyle style);
  // The main family's line metrics in px.
  LineMetrics Metrics(float pixel_size, FontStyle style) const;
  // Draws the glyph into the atlas the first time it is asked for; `outline` > 0 gives it grown by so many px.
  Glyph Draw(char32_t code, int pixel_size, FontStyle style, int outline = 0);

  const GlyphAtlas& atlas() const { return atlas_; }

 private:
  struct Family {
    std::string_view name;
    std::array<std::unique_ptr<FontFace>, kFontStyleCount> faces;
  };

  const FontFace& Face(int face, FontStyle style) const;
  // The character a family really draws: the replacement mark in place of one nobody has.
  char32_t Drawable(char32_t code, int face, FontStyle style) const;

  FontEngine engine_;
  std::vector<Family> families_;
  GlyphAtlas atlas_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  std::unordered_map<std::uint64_t, float> advances_;  // per em
};

}  // namespace platform::typeset
