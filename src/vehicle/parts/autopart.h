#pragma once
// Marks an object of a car template as a fitted part, with the sizes the part was drawn at. It does nothing
// by itself.

#include "platform/scene/component.h"

namespace talvyn {

class Autopart : public platform::Component {
 public:
  float startSize = 0, minSize = 0, maxSize = 0;
  float wheel_width = 0;  // m
};

}  // namespace talvyn
