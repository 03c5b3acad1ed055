#pragma once
// Clips the drawing and the pointer hits of an object and everything inside it to its rectangle
// (the viewport of a scroll view).

#include "platform/scene/component.h"

namespace platform {

class RectMask : public Component {};

}  // namespace platform
