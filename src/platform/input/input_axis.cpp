/*
 * Eases the key value; with snap, 0.6 under raw -1 restarts from 0 before moving on.
 */
#include "platform/input/input_axis.h"

#include "platform/math/scalar.h"

namespace platform {

float SmoothKeyAxis(float value, float raw, float dt, const InputAxis& axis) {
  if (raw == 0) return MoveTowards(value, 0, axis.gravity * dt);
  if (axis.snap && Sign(value) == -Sign(raw)) value = 0;
  return MoveTowards(value, raw, axis.sensitivity * dt);
}

}  // namespace platform
