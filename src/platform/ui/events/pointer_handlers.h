#pragma once
// What a component implements to hear from the pointers. An event goes to the object under the pointer, or
// to its nearest ancestor that implements the event, and there to every enabled component that does.

#include <string_view>

#include "platform/ui/events/pointer_event_data.h"

namespace platform {

class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& event) = 0;
};
class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& event) = 0;
};
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& event) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& event) = 0;
};
// Down and up on the same object.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& event) = 0;
};
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& event) = 0;
};
// Also makes the object the pointer's drag target, so the threshold applies to it.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(const PointerEventData& event) = 0;
};
class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& event) = 0;
};
// The mouse wheel turned over it.
class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(const PointerEventData& event) = 0;
};
// The selected object changed: pressing a selectable selects it, pressing anything else deselects.
class SelectHandler {
 public:
  virtual ~SelectHandler() = default;
  virtual void OnSelect() = 0;
};
class DeselectHandler {
 public:
  virtual ~DeselectHandler() = default;
  virtual void OnDeselect() = 0;
};

// Keys that edit text, as the input service reports them.
enum class EditKey { kBackspace, kDelete, kLeft, kRight, kHome, kEnd, kSubmit, kCancel };

// Takes the keyboard while it has focus: typed text and editing keys go to it, and not to the game.
class TextInputReceiver {
 public:
  virtual ~TextInputReceiver() = default;
  virtual bool hasTextFocus() const = 0;
  virtual void OnTextInput(std::string_view utf8) = 0;
  virtual void OnEditKey(EditKey key) = 0;
};

}  // namespace platform
