#include "vehicle/wheel/wheel.h"

namespace talvyn {

const char* WheelPosName(WheelPos pos) {
  switch (pos) {
    case WheelPos::FRONT_LEFT:
      return "FRONT_LEFT";
    case WheelPos::FRONT_RIGHT:
      return "FRONT_RIGHT";
    case WheelPos::REAR_LEFT:
      return "REAR_LEFT";
    case WheelPos::REAR_RIGHT:
      return "REAR_RIGHT";
  }
  return "";
}

}  // namespace talvyn
