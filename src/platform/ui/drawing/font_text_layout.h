#pragma once
// The interface's texts laid out by our font engine, over the glyph atlas that every world shares.

#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/graphics/text_layout.h"

namespace platform {

class UiSystem;

class FontTextLayout : public TextLayout {
 public:
  TextLayoutResult Layout(std::string_view text, const TextSettings& settings, glm::vec2 box) const override;
};

// The texture key a glyph quad names its atlas page by, and the page back from such a key.
std::string GlyphPageKey(int page);
std::optional<int> GlyphPageOf(std::string_view key);

// Gives the interface the font text layout, unless it has one already.
void UseFontTextLayout(UiSystem& ui);

}  // namespace platform
