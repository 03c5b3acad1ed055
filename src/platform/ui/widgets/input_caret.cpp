/*
 * Draws the caret as a single quad, worked out anew from the field's caret index and the text's
 * layout whenever the mesh is filled. Attach has to come first; without a field or text nothing is
 * drawn.
 */
#include "platform/ui/widgets/input_caret.h"

#include <cmath>

#include "platform/scene/world.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/immediate.h"
#include "platform/ui/widgets/input_field.h"

namespace platform {

void InputCaret::Attach(InputField& field, Text& text) {
  field_ = &field;
  text_ = &text;
}

bool InputCaret::lit() const {
  const InputField* field = field_.get();
  if (!field || !field->hasTextFocus()) return false;
  // A rate of zero or less means a steady caret, and keeps the division below from dividing by
  // zero.
  if (field->caretBlinkRate <= 0) return true;
  // At 0.85 blinks per second a period lasts about 1.18 s, the first 0.59 s of it lit.
  const double period = 1.0 / field->caretBlinkRate;  // s
  const double since = world().time().unscaledTime - field->blinkStart();
  return std::fmod(since, period) < period * 0.5;
}

void InputCaret::PopulateMesh(std::vector<UiQuad>& quads) const {
  const Text* text = text_.get();
  if (!text || !lit()) return;
  const TextLayoutResult layout = text->Layout();
  const std::size_t index = field_->caretPosition();
  // The layout may hold fewer positions than the field has characters; no caret is drawn then.
  if (index >= layout.caretPositions.size()) return;
  const Rect box = text->rectTransform().rect();
  const glm::vec2 at = box.min() + layout.caretPositions[index];
  // Both graphics share the text's rectangle: the caret sits on the object of the text.
  quads.push_back(QuadFor({at.x - caretWidth * 0.5f, at.y, caretWidth, layout.lineHeight}, {0, 0, 1, 1}));
}

}  // namespace platform
