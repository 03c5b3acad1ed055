#pragma once
// A string on the interface with its settings; the glyphs come from the world's text layout.

#include <string>

#include "platform/ui/graphics/graphic.h"
#include "platform/ui/graphics/text_layout.h"

namespace platform {

class Text : public Graphic {
 public:
  TextSettings settings;

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  // The size the whole text takes unwrapped, or wrapped at `width` when that is above 0.
  glm::vec2 PreferredSize(float width = 0) const;
  // The text laid out in its rectangle; empty without a text layout.
  TextLayoutResult Layout() const;
  glm::vec2 preferredSize() const override { return PreferredSize(); }
  void PopulateMesh(std::vector<UiQuad>& quads) const override;

 private:
  TextSettings Resolved() const;

  std::string text_;
};

}  // namespace platform
