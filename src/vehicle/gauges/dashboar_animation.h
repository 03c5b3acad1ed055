#pragma once
// Rings of lit segments that follow the dashboard's tachometer and speedometer needles: each segment has an
// unlit and a lit object, and the needle's travel across its angle range decides how many are lit.

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Object;
}  // namespace platform

namespace talvyn {

class DashBoard;

class DashboarAnimation : public platform::Component {
 public:
  // Read after the dashboard has turned its needles this frame.
  static constexpr int kExecutionOrder = 10;
  // The speedometer's first segment lights this many degrees past the needle's base.
  static constexpr float kSpeedoFirstSegmentAngle = 20;  // degrees

  void Update() override;

  platform::Handle<DashBoard> db;
  std::vector<platform::Handle<platform::Object>> tacho_defaultSectors, tacho_activeSectors;  // parallel lists
  float tacho_angle_range = 0;  // degrees of needle travel across all segments
  std::vector<platform::Handle<platform::Object>> speedo_defaultSectors, speedo_activeSectors;
  float speedo_angle_range = 0;  // degrees
};

}  // namespace talvyn
