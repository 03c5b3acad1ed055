/*
 * Compares a control's state with the one last shown and touches the image and the moving part
 * only when they differ.
 */
#include "content/kit/widgets/widget_looks.h"

#include "platform/ui/graphics/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets/toggle.h"

namespace talvyn::kit {
namespace {

constexpr float kSink = 2;  // units a pressed face's content moves down

}  // namespace

void PressedLook::LateUpdate() {
  platform::Selectable* selectable = control.get();
  const bool held = selectable && selectable->isPressed();
  if (held == shown_pressed_) return;
  shown_pressed_ = held;
  if (platform::Image* image = face.get()) image->sprite = held ? pressed : normal;
  if (platform::RectTransform* moved = content.get()) {
    // The shift is relative, so presses and releases must alternate for the content to return to
    // its place; the early return above ensures that.
    moved->SetAnchoredPosition(moved->anchoredPosition() + glm::vec2(0, held ? -kSink : kSink));
  }
}

void SwitchLook::LateUpdate() {
  const platform::Toggle* state = toggle.get();
  // An empty `shown_` matches neither state, so the first update with a toggle sets the look.
  if (!state || (shown_ && *shown_ == state->isOn())) return;
  shown_ = state->isOn();
  if (platform::Image* image = track.get()) image->sprite = state->isOn() ? on : off;
  if (platform::RectTransform* moved = knob.get()) moved->SetAnchoredPosition({state->isOn() ? travel : -travel, 0});
}

}  // namespace talvyn::kit
