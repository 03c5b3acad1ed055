/*
 * Lays out a text by opening the shared fonts on first use, translating the request into the
 * engine's settings and running the engine's layout. The laid quads, bounds and metrics are then
 * copied into plain records, and caret positions are worked out by walking the laid lines again
 * with the same font size and style.
 */
#include "platform/ui/drawing/typesetter.h"

#include <memory>

#include "platform/log/log.h"
#include "platform/ui/text/fonts.h"
#include "platform/ui/text/text_layout.h"

namespace platform {
namespace {

using typeset::Fonts;

// Every world shares one set of fonts and so one atlas, opened by the first text laid out.
struct SharedFonts {
  std::unique_ptr<Fonts> fonts;
  // Separates fonts not opened yet from fonts that failed to open, as the pointer is null in both
  // cases.
  bool tried = false;
};

SharedFonts& Shared() {
  static SharedFonts shared;
  return shared;
}

Fonts* OpenFonts() {
  SharedFonts& shared = Shared();
  if (!shared.tried) {
    // Set before the attempt, so that a failure counts too: later texts neither retry nor log
    // again.
    shared.tried = true;
    try {
      shared.fonts = std::make_unique<Fonts>();
    } catch (const std::exception& error) {
      log::Error("the interface has no fonts, so its texts stay empty: {}", error.what());
    }
  }
  return shared.fonts.get();
}

typeset::TextSettings EngineSettings(const TypesetRequest& request) {
  typeset::TextSettings engine;
  engine.font_size = request.fontSize;
  engine.style = typeset::MakeFontStyle(request.bold, request.italic);
  engine.alignment = request.anchor;
  // A box of 200 by 0 can wrap at 200, but it is not truncated and best fit stays off, because
  // that needs both limits.
  const bool bounded_width = request.box.x > 0;
  const bool bounded_height = request.box.y > 0;
  engine.horizontal_overflow =
      request.wrap && bounded_width ? typeset::HorizontalOverflow::kWrap : typeset::HorizontalOverflow::kOverflow;
  engine.vertical_overflow =
      request.truncate && bounded_height ? typeset::VerticalOverflow::kTruncate : typeset::VerticalOverflow::kOverflow;
  engine.line_spacing = request.lineSpacing;
  engine.rich_text = request.richText;
  engine.best_fit = request.bestFit && bounded_width && bounded_height;
  engine.best_fit_min = request.bestFitMin;
  engine.best_fit_max = request.bestFitMax;
  engine.outline = {request.outline, request.outlineColor};
  engine.pixel_scale = request.pixelScale;
  return engine;
}

// The caret stands at the pen, on the bottom of its line's box, which the layout centres on the glyphs.
std::vector<glm::vec2> Carets(Fonts& fonts, const typeset::TextLayout& laid, const typeset::TextSettings& settings) {
  // The size the layout ended with, which best fit may have made different from the requested one.
  const float size = static_cast<float>(laid.font_size);
  const typeset::LineMetrics metrics = fonts.Metrics(size, settings.style);
  // Half of the line's spare height goes below the descender. With ascender 12, descender 3 and
  // line height 19, 4 is spare and the result is 5, so a baseline at 40 puts the caret at 35.
  const float below_baseline = metrics.descender + (metrics.line_height - metrics.ascender - metrics.descender) / 2;
  // One more than the characters, for the caret after the last. With no lines at all, every caret
  // stays at the origin.
  std::vector<glm::vec2> carets(laid.characters.size() + 1, glm::vec2(0));
  glm::vec2 pen{0, 0};
  std::size_t next = 0;  // the first character with no place yet
  for (const typeset::LaidLine& line : laid.lines) {
    // For lines covering characters 0 to 2 and 4 to 5, character 3 gets the pen left at the end of
    // the first line, so this must run before the pen moves on.
    for (; next < line.begin; ++next) carets[next] = pen;  // a line break ends the line before
    pen = {line.left, line.baseline - below_baseline};
    for (; next < line.end; ++next) {
      carets[next] = pen;
      pen.x += fonts.Advance(laid.characters[next], size, settings.style);
    }
  }
  // What follows the shown lines (a final line break, or lines cut off) sits where the text stops.
  for (; next < carets.size(); ++next) carets[next] = pen;
  return carets;
}

}  // namespace

const typeset::GlyphAtlas* InterfaceGlyphAtlas() {
  // Reads the shared state without `OpenFonts`, so asking for the atlas does not itself open the
  // fonts.
  const SharedFonts& shared = Shared();
  return shared.fonts ? &shared.fonts->atlas() : nullptr;
}

TypesetText Typeset(std::string_view text, const TypesetRequest& request) {
  TypesetText result;
  Fonts* fonts = OpenFonts();
  // This result has no carets, not even the one an empty text gets, so callers must check before
  // indexing.
  if (!fonts) return result;
  const typeset::TextSettings settings = EngineSettings(request);
  // Negative dimensions become 0, which `EngineSettings` has already marked as unbounded.
  const typeset::TextRect rect{0, 0, std::max(request.box.x, 0.f), std::max(request.box.y, 0.f)};
  const typeset::TextLayout laid = typeset::LayOutText(*fonts, text, rect, settings);
  result.glyphs.reserve(laid.quads.size());
  for (const typeset::GlyphQuad& quad : laid.quads) {
    // The quad's place comes as position and size, but its atlas coordinates as two corners:
    // (0.25, 0.5, 0.5, 0.75) becomes a rectangle 0.25 wide and 0.25 high.
    result.glyphs.push_back({.rect = {quad.position.x, quad.position.y, quad.size.x, quad.size.y},
                             .uv = Rect::FromMinMax({quad.uv.x, quad.uv.y}, {quad.uv.z, quad.uv.w}),
                             .color = quad.color,
                             .page = quad.page});
  }
  result.size = {laid.bounds.width, laid.bounds.height};
  result.bounds = {laid.bounds.x, laid.bounds.y, laid.bounds.width, laid.bounds.height};
  result.lineCount = laid.line_count();
  result.fontSize = laid.font_size;
  result.carets = Carets(*fonts, laid, settings);
  result.lineHeight = fonts->Metrics(static_cast<float>(laid.font_size), settings.style).line_height;
  return result;
}

}  // namespace platform
