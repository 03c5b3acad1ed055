#pragma once
// What the event system knows of one pointer (a finger, or the mouse standing for one), handed to every
// handler it calls for that pointer.

#include <glm/glm.hpp>

#include "platform/scene/handle.h"
#include "platform/scene/object.h"

namespace platform {

struct PointerEventData {
  int pointerId = 0;
  glm::vec2 position{0};       // screen px
  glm::vec2 delta{0};          // px since this pointer's previous event
  glm::vec2 pressPosition{0};  // screen px where it went down
  bool down = false;
  bool dragging = false;
  bool eligibleForClick = false;  // down, and no drag has taken the press away yet
  int clickCount = 0;
  glm::vec2 scrollDelta{0};  // wheel notches of a scroll event, up and right positive

  Handle<Object> hovered;       // front-most object under the pointer
  Handle<Object> pointerPress;  // took the pointer down
  Handle<Object> pointerClick;  // would take a click
  Handle<Object> pointerDrag;   // takes the drag
};

}  // namespace platform
