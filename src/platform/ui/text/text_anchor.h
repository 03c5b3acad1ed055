#pragma once
// Where a text sits in its rectangle: three rows by three columns. The interface's texts and the layout
// engine share this one list.

#include <cstdint>

namespace platform::typeset {

enum class TextAnchor : std::uint8_t {
  kUpperLeft,
  kUpperCenter,
  kUpperRight,
  kMiddleLeft,
  kMiddleCenter,
  kMiddleRight,
  kLowerLeft,
  kLowerCenter,
  kLowerRight,
};

}  // namespace platform::typeset
