#pragma once
// A named input (an axis like "Horizontal" or a button like "StartEngine") and what feeds it: two keys, a
// controller stick or trigger, a controller button, or the mouse.

#include <optional>
#include <string>

#include "platform/input/input_event.h"

namespace platform {

enum class MouseAxis { kNone, kX, kY, kWheel };

struct InputAxis {
  std::string name;
  std::string positiveKey, negativeKey;  // SDL key names; empty: none
  std::optional<ControllerAxis> controllerAxis;
  float controllerScale = 1;  // -1 turns the axis round
  std::optional<ControllerButton> controllerButton;
  MouseAxis mouse = MouseAxis::kNone;

  // Keys move the smoothed value towards their target at `sensitivity` and it falls back at `gravity`.
  float gravity = 3;      // units/s
  float sensitivity = 3;  // units/s; for the mouse, units per pixel or per wheel notch
  float dead = 0.19f;     // controller readings smaller than this are rest
  bool snap = true;       // pressing the opposite key starts from 0
};

// The key part's value after one frame: raw is -1, 0 or 1 from the held keys.
float SmoothKeyAxis(float value, float raw, float dt, const InputAxis& axis);

}  // namespace platform
