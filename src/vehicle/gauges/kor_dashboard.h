#pragma once
// A segment tachometer: a row of segments lit up to the engine speed, a scale marker sliding between two poses,
// and boost and rpm texts.

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Object;
class Transform;
}  // namespace platform

namespace talvyn {

class Drivetrain;

class KorDashboard : public platform::Component {
 public:
  void Update() override;

  platform::Handle<Drivetrain> dt;  // set in the car template
  std::vector<platform::Handle<platform::Object>> tacho;
  platform::Handle<platform::Transform> tacho_scale;                     // the moving marker
  platform::Handle<platform::Transform> tacho_scale_x0, tacho_scale_x1;  // its poses at the range's ends
  float min1 = 0, max1 = 1;                                              // rpm range of the segments
  float min2 = 0, max2 = 1;                                              // rpm range of the marker
  platform::Handle<platform::Object> textMeshBoost, textMeshRPM;         // 3D texts
  float lerp1 = 0, lerp2 = 0;
};

}  // namespace talvyn
