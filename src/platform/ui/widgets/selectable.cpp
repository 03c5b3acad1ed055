/*
 * Turns pointer and selection events into a tint. The handlers keep sets of pointer ids and a
 * selected flag, then call ApplyState, which works the state out afresh and colours the target.
 * The state itself is not stored, so whatever changes one of its inputs has to call ApplyState for
 * the change to show.
 */
#include "platform/ui/widgets/selectable.h"

#include "platform/scene/object.h"
#include "platform/ui/graphics/canvas_group.h"

namespace platform {

void Selectable::Start() { ApplyState(); }

void Selectable::OnDisable() {
  pressing_.clear();
  hovering_.clear();
  ApplyState();
}

// Hovering ids are kept, so a control enabled again under a resting pointer shows highlighted at
// once, but not pressed.
void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  if (!interactable) pressing_.clear();
  ApplyState();
}

bool Selectable::IsInteractable() const { return interactable_ && GroupsAllowInteraction(object()); }

// The first match wins: a control both selected and hovered shows highlighted, and a held one
// stays pressed after its pointer slides off, since leaving erases only the hovering id.
Selectable::State Selectable::state() const {
  if (!IsInteractable()) return State::kDisabled;
  if (isPressed()) return State::kPressed;
  if (!hovering_.empty()) return State::kHighlighted;
  if (selected_) return State::kSelected;
  return State::kNormal;
}

Graphic* Selectable::Target() const {
  if (Graphic* set = targetGraphic.get()) return set;
  return GetComponent<Graphic>();
}

void Selectable::ApplyState() {
  Graphic* target = Target();
  if (!target) return;
  Color color = colors.normalColor;
  switch (state()) {
    case State::kNormal:
      break;
    case State::kHighlighted:
      color = colors.highlightedColor;
      break;
    case State::kPressed:
      color = colors.pressedColor;
      break;
    case State::kSelected:
      color = colors.selectedColor;
      break;
    case State::kDisabled:
      color = colors.disabledColor;
      break;
  }
  target->SetTint(color * colors.colorMultiplier);
}

void Selectable::OnPointerDown(const PointerEventData& event) {
  if (!IsInteractable()) return;
  pressing_.insert(event.pointerId);
  ApplyState();
}

// Does not ask whether the control is interactable, so a press taken earlier is let go even if
// interaction was turned off meanwhile.
void Selectable::OnPointerUp(const PointerEventData& event) {
  pressing_.erase(event.pointerId);
  ApplyState();
}

void Selectable::OnPointerEnter(const PointerEventData& event) {
  hovering_.insert(event.pointerId);
  ApplyState();
}

void Selectable::OnPointerExit(const PointerEventData& event) {
  hovering_.erase(event.pointerId);
  ApplyState();
}

void Selectable::OnSelect() {
  selected_ = true;
  ApplyState();
}

void Selectable::OnDeselect() {
  selected_ = false;
  ApplyState();
}

}  // namespace platform
