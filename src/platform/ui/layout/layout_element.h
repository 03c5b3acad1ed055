#pragma once
// Sizes an object asks of the layout group it sits in, and the layout's vocabulary. A value below 0 is
// unset: the object's own graphic or group decides.

#include <glm/glm.hpp>

#include "platform/scene/component.h"

namespace platform {

class Object;

class LayoutElement : public Component {
 public:
  bool ignoreLayout = false;  // the group leaves it where it is and does not count it
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;  // shares of the space left over
};

// What an object needs along one axis (0 horizontal, 1 vertical), in its parent's units.
struct LayoutSize {
  float min = 0;
  float preferred = 0;
  float flexible = 0;
};

LayoutSize MeasureLayout(const Object& object, int axis);
// Children a group arranges: active, with a rectangle, not ignoring the layout.
bool TakesPartInLayout(const Object& object);

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
  float along(int axis) const { return axis == 0 ? left + right : top + bottom; }
  float start(int axis) const { return axis == 0 ? left : top; }
};

}  // namespace platform
