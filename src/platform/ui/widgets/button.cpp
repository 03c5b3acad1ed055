/*
 * Runs the click callbacks from pointer or script, but only while active and interactable.
 */
#include "platform/ui/widgets/button.h"

namespace platform {

void Button::OnPointerClick(const PointerEventData& /*event*/) { Press(); }

void Button::Press() {
  if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

}  // namespace platform
