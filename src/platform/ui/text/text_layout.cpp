/*
 * Lays text out in two stages that share one list of styled characters. TextShaper parses the text
 * once and can then shape it at any size, giving a Block of lines, line boxes and character sizes;
 * best fit calls this repeatedly. QuadPlacer turns the chosen Block into aligned quads. Shaping
 * works in layout pixels throughout, while placing asks for glyphs in screen pixels and divides by
 * the scale again.
 */
#include "platform/ui/text/text_layout.h"

#include <algorithm>

#include "platform/math/rounding.h"
#include "platform/ui/text/fonts.h"
#include "platform/ui/text/line_breaker.h"
#include "platform/ui/text/rich_text.h"

namespace platform::typeset {
namespace {

constexpr float kFitTolerance = 0.5f;    // px that a text may pass its rectangle by and still count as fitting
// A floor above zero is needed because QuadPlacer divides by the scale.
constexpr float kSmallestScale = 0.05f;  // screen pixels per layout pixel

struct LineBox {
  float height = 0;     // px, before line spacing
  float ascender = 0;   // px
  float descender = 0;  // px
};

// The text broken into lines at one size.
struct Block {
  std::vector<int> sizes;  // px, per character
  BrokenLines broken;
  // One box per entry of broken.lines, at the same index.
  std::vector<LineBox> boxes;
  float widest = 0;  // px
};

// Pixels of height that the first `count` lines take, line spacing between them.
float HeightOf(const Block& block, std::size_t count, float line_spacing) {
  // The last line counts without spacing: three lines of 20 px at a spacing of 1.5 take 30 + 30 +
  // 20 = 80 px.
  float height = 0;
  for (std::size_t i = 0; i < count; ++i) height += block.boxes[i].height * (i + 1 < count ? line_spacing : 1.0f);
  return height;
}

// Both functions depend on TextAnchor listing its values row by row, three to a row. kMiddleRight
// is 5, so its column is 5 % 3 = 2, giving 1.0 for the right edge, and its row is 5 / 3 = 1,
// giving 0.5 for the middle.
float AnchorColumn(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f; }
float AnchorRow(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f; }

// Everything about one text and its settings that does not depend on the size.
class TextShaper {
 public:
  // The settings and fonts are held by reference and must outlive the shaper; the text is read
  // only here.
  TextShaper(Fonts& fonts, std::string_view text, const TextSettings& settings)
      : fonts_(fonts), settings_(settings), chars_(ReadChars(text, settings)) {}

  Block Shape(int size, float max_width) const {
    Block block;
    std::vector<MeasuredChar> measured;
    measured.reserve(chars_.size());
    for (const StyledChar& c : chars_) {
      block.sizes.push_back(CharSize(c, size));
      // A newline keeps its place in the list, so that indices match chars_, but adds no width.
      float advance = c.code == U'\n' ? 0 : fonts_.Advance(c.code, static_cast<float>(block.sizes.back()), c.style);
      measured.push_back({c.code, advance});
    }
    block.broken = BreakLines(measured, max_width);
    for (const TextLine& line : block.broken.lines) {
      // An empty line has no characters to measure and takes the height of the text's base size.
      // Other lines start from 0, so a line wholly inside a small size tag becomes lower.
      int tallest = line.begin == line.end ? size : 0;
      for (std::size_t i = line.begin; i < line.end; ++i) tallest = std::max(tallest, block.sizes[i]);
      LineMetrics metrics = fonts_.Metrics(static_cast<float>(tallest), FontStyle::kRegular);
      block.boxes.push_back({metrics.line_height, metrics.ascender, metrics.descender});
      block.widest = std::max(block.widest, line.width);
    }
    return block;
  }

  float WrapWidth(const TextRect& rect) const {
    return settings_.horizontal_overflow == HorizontalOverflow::kWrap ? rect.width : kNoWrap;
  }

  // How many lines the rectangle shows.
  std::size_t ShownLines(const Block& block, const TextRect& rect) const {
    // Lines are dropped from the end until the rest fits; the count reaches 0 when even the first
    // line is too tall.
    std::size_t count = block.boxes.size();
    if (settings_.vertical_overflow == VerticalOverflow::kOverflow) return count;
    while (count > 0 && HeightOf(block, count, settings_.line_spacing) > rect.height + kFitTolerance) --count;
    return count;
  }

  bool Fits(const Block& block, const TextRect& rect) const {
    // A cut word counts as not fitting, so best fit goes on shrinking until the longest word
    // stands whole on a line.
    return !block.broken.cut_word && block.widest <= rect.width + kFitTolerance &&
           HeightOf(block, block.boxes.size(), settings_.line_spacing) <= rect.height + kFitTolerance;
  }

  int ChooseSize(const TextRect& rect) const {
    if (!settings_.best_fit) return settings_.font_size;
    int low = std::max(1, settings_.best_fit_min);
    int high = std::max(low, settings_.best_fit_max);
    int best = low;
    // The binary search relies on smaller sizes fitting whenever a larger one does. Between 10 and
    // 40, with 30 the largest that fits, it tries 25, 33, 29, 31 and 30. If nothing fits, the
    // smallest size is returned.
    while (low <= high) {
      int middle = (low + high) / 2;
      if (Fits(Shape(middle, WrapWidth(rect)), rect)) {
        best = middle;
        low = middle + 1;
      } else {
        high = middle - 1;
      }
    }
    return best;
  }

  const std::vector<StyledChar>& chars() const { return chars_; }

 private:
  static std::vector<StyledChar> ReadChars(std::string_view text, const TextSettings& settings) {
    std::vector<StyledChar> chars =
        ParseRichText(text, {settings.color, settings.style, settings.max_tag_size, settings.rich_text});
    for (StyledChar& c : chars) {
      // Tabs must become spaces before the control characters are erased, or the words on either
      // side would run together.
      if (c.code == U'\t') c.code = U' ';
    }
    // Other control characters have no picture and no width.
    std::erase_if(chars, [](const StyledChar& c) { return (c.code < U' ' && c.code != U'\n') || c.code == 0x7f; });
    return chars;
  }

  // A size tag scales with best fit's choice, as a share of the label's own size.
  int CharSize(const StyledChar& c, int size) const {
    if (c.size == 0 || size == settings_.font_size) return c.size == 0 ? size : c.size;
    // With a label of 14 px, a size tag of 28 and a best fit choice of 10, the character gets 28 ×
    // 10 / 14 = 20 px. The inner max keeps a font size of 0 from dividing by zero.
    float share = static_cast<float>(size) / static_cast<float>(std::max(settings_.font_size, 1));
    return std::max(1, RoundToInt(static_cast<float>(c.size) * share));
  }

  Fonts& fonts_;
  const TextSettings& settings_;
  std::vector<StyledChar> chars_;
};

// Turns the shown lines into quads, aligned in the rectangle.
class QuadPlacer {
 public:
  QuadPlacer(Fonts& fonts, const TextSettings& settings, const std::vector<StyledChar>& chars)
      : fonts_(fonts), settings_(settings), chars_(chars), scale_(std::max(settings.pixel_scale, kSmallestScale)) {}

  void Place(const Block& block, std::size_t shown, const TextRect& rect, TextLayout& out) {
    float height = HeightOf(block, shown, settings_.line_spacing);
    // y points up, so the free height is taken off the upper edge: 40 px of text in the middle of
    // a 100 px rectangle starts 30 px below the top. Text taller than the rectangle makes the free
    // height negative and sticks out at both ends.
    float top = Snap(rect.y + rect.height - (rect.height - height) * AnchorRow(settings_.alignment));
    // The zero width at the anchor is what remains when no line is shown; the first line replaces
    // it through Include.
    out.bounds = {rect.x + rect.width * AnchorColumn(settings_.alignment), top - height, 0, height};
    float line_top = top;
    for (std::size_t i = 0; i < shown; ++i) {
      const TextLine& line = block.broken.lines[i];
      const LineBox& box = block.boxes[i];
      float left = Snap(rect.x + (rect.width - line.width) * AnchorColumn(settings_.alignment));
      // Whatever the line height has beyond ascender and descender is split evenly above and
      // below. A 20 px box with ascender 14 and descender 4 puts the baseline 15 px under the
      // line's top.
      float baseline = Snap(line_top - box.ascender - (box.height - box.ascender - box.descender) / 2);
      PlaceLine(block, line, left, baseline);
      out.lines.push_back({line.begin, line.end, left, baseline, line.width});
      Include(out.bounds, left, line.width, i == 0);
      line_top -= box.height * settings_.line_spacing;
    }
    // This moves outlines_ away but leaves fills_ filled, so a placer serves for one call of
    // Place.
    out.quads = std::move(outlines_);
    out.quads.insert(out.quads.end(), fills_.begin(), fills_.end());
  }

 private:
  void PlaceLine(const Block& block, const TextLine& line, float left, float baseline) {
    float pen = left;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const StyledChar& c = chars_[i];
      // Only the drawn position is snapped; the pen itself keeps its fraction, so rounding errors
      // do not add up along the line.
      glm::vec2 origin{Snap(pen), baseline};
      int size = RoundToInt(static_cast<float>(block.sizes[i]) * scale_);
      int outline = RoundToInt(static_cast<float>(settings_.outline.width) * scale_);
      if (outline > 0) {
        Color color = settings_.outline.color;
        // The outline fades along with its character.
        color.a *= c.color.a;
        Add(outlines_, fonts_.Draw(c.code, size, c.style, outline), origin, color);
      }
      Add(fills_, fonts_.Draw(c.code, size, c.style), origin, c.color);
      // Advances are taken at the unscaled size, as in Shape, so the pen ends where the line
      // breaker measured it.
      pen += fonts_.Advance(c.code, static_cast<float>(block.sizes[i]), c.style);
    }
  }

  void Add(std::vector<GlyphQuad>& quads, const Glyph& glyph, glm::vec2 origin, const Color& color) {
    if (glyph.width == 0 || glyph.height == 0) return;
    // The glyph's measures are in screen pixels: at a scale of 2, a picture 18 px wide becomes a
    // quad 9 layout pixels wide.
    quads.push_back({origin + glm::vec2(glyph.left, glyph.bottom) / scale_,
                     glm::vec2(glyph.width, glyph.height) / scale_, glyph.slot.page, fonts_.atlas().Uv(glyph.slot),
                     color});
  }

  // The nearest place on a whole screen pixel.
  float Snap(float value) const { return RoundHalfEven(value * scale_) / scale_; }

  static void Include(TextRect& bounds, float left, float width, bool first) {
    float right = first ? left + width : std::max(bounds.x + bounds.width, left + width);
    bounds.x = first ? left : std::min(bounds.x, left);
    bounds.width = right - bounds.x;
  }

  Fonts& fonts_;
  const TextSettings& settings_;
  const std::vector<StyledChar>& chars_;
  std::vector<GlyphQuad> outlines_;
  std::vector<GlyphQuad> fills_;
  float scale_;
};

}  // namespace

TextLayout LayOutText(Fonts& fonts, std::string_view text, const TextRect& rect, const TextSettings& settings) {
  TextShaper shaper(fonts, text, settings);
  TextLayout layout;
  layout.font_size = shaper.ChooseSize(rect);
  Block block = shaper.Shape(layout.font_size, shaper.WrapWidth(rect));
  std::size_t shown = shaper.ShownLines(block, rect);
  // Fits measures all lines, including the dropped ones, and also applies when overflow lets the
  // text pass the rectangle.
  layout.fits = shown == block.boxes.size() && shaper.Fits(block, rect);
  QuadPlacer(fonts, settings, shaper.chars()).Place(block, shown, rect, layout);
  // One code per shaped character, newlines included, keeps the begin and end of each laid line
  // valid as indices into this string.
  for (const StyledChar& c : shaper.chars()) layout.characters.push_back(c.code);
  return layout;
}

// Both preferred measures use font_size even when best fit is on, so they do not depend on a
// rectangle's height.
float PreferredWidth(Fonts& fonts, std::string_view text, const TextSettings& settings) {
  return TextShaper(fonts, text, settings).Shape(settings.font_size, kNoWrap).widest;
}

float PreferredHeight(Fonts& fonts, std::string_view text, const TextSettings& settings, float width) {
  TextShaper shaper(fonts, text, settings);
  Block block = shaper.Shape(settings.font_size, shaper.WrapWidth({0, 0, width, 0}));
  return HeightOf(block, block.boxes.size(), settings.line_spacing);
}

}  // namespace platform::typeset
