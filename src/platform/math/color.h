#pragma once
// Colours: linear floats 0..1 with alpha, as materials and the interface take them.

namespace platform {

struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace platform
