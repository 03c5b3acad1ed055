#pragma once
// Text standing in the world: dashboard digits, number plates, name plates, labels on a test bench. The
// string is laid out with the interface's fonts (rich-text colour tags, "\n" line breaks, English and
// Russian alike) into a flat mesh in the object's x-y plane, drawn by a mesh renderer on the same object.
// It reads the right way round for a camera that looks along the object's +z, so its face looks towards -z.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/ui/geometry.h"
#include "platform/ui/text/font_style.h"
#include "platform/ui/text/text_anchor.h"

namespace platform {

class Material;
class Mesh;
class MeshRenderer;

// How the lines of a text line up against each other.
enum class TextAlignment : std::uint8_t { kLeft, kCenter, kRight };

class TextMesh : public Component {
 public:
  TextMesh();
  ~TextMesh() override;

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  Color color() const { return color_; }
  void SetColor(Color color);
  // px the glyphs are drawn at: sharpness up close, not size in the world.
  int fontSize() const { return font_size_; }
  void SetFontSize(int pixels);
  // m, the height of one em of the font in the world.
  float characterSize() const { return character_size_; }
  void SetCharacterSize(float metres);
  // The point of the text's block that sits on the object's origin.
  typeset::TextAnchor anchor() const { return anchor_; }
  void SetAnchor(typeset::TextAnchor anchor);
  TextAlignment alignment() const { return alignment_; }
  void SetAlignment(TextAlignment alignment);
  // Times the font's line height.
  float lineSpacing() const { return line_spacing_; }
  void SetLineSpacing(float spacing);
  // With rich text, colour, size, bold and italic tags apply; without, they show as typed.
  bool richText() const { return rich_text_; }
  void SetRichText(bool on);
  typeset::FontStyle fontStyle() const { return font_style_; }
  void SetFontStyle(typeset::FontStyle style);
  // An edge drawn round every letter, `pixels` wide at the font size (0: none), in `color`; the text's colour
  // tints it as it tints the letters.
  int outlineWidth() const { return outline_width_; }
  Color outlineColor() const { return outline_color_; }
  void SetOutline(int pixels, Color color);

  // The block the shown lines take in the object's plane, m, lower left corner and size.
  Rect bounds();
  int lineCount();
  // The mesh as the renderer draws it; one submesh per glyph page.
  const std::shared_ptr<Mesh>& mesh();

  // Lays the text out again at once if anything changed; otherwise that happens in the late update, before
  // the frame is drawn.
  void Refresh();

  void Awake() override;
  void LateUpdate() override;

 private:
  void Changed() { dirty_ = true; }
  void Rebuild();

  std::string text_;
  Color color_ = kWhite;
  int font_size_ = 48;           // px
  float character_size_ = 0.1f;  // m
  typeset::TextAnchor anchor_ = typeset::TextAnchor::kUpperLeft;
  TextAlignment alignment_ = TextAlignment::kLeft;
  float line_spacing_ = 1;
  bool rich_text_ = true;
  typeset::FontStyle font_style_ = typeset::FontStyle::kRegular;
  int outline_width_ = 0;  // px
  Color outline_color_ = kBlack;

  bool dirty_ = true;
  std::shared_ptr<Mesh> mesh_;
  Rect bounds_;
  int line_count_ = 0;
};

}  // namespace platform
