#pragma once
// The blinking caret of a focused input field, drawn over the field's text where the text layout puts the
// caret's character.

#include "platform/scene/handle.h"
#include "platform/ui/graphics/graphic.h"

namespace platform {

class InputField;
class Text;

class InputCaret : public Graphic {
 public:
  float caretWidth = 2;  // canvas units

  InputCaret() { raycastTarget = false; }
  void Attach(InputField& field, Text& text);

  // Whether the caret shows now: the field has focus and the blink is in its lit half.
  bool lit() const;
  void PopulateMesh(std::vector<UiQuad>& quads) const override;

 private:
  Handle<InputField> field_;
  Handle<Text> text_;
};

}  // namespace platform
