#pragma once
// A rigid axle beam drawn between two wheels: it sits midway, tilts as one wheel rises against the other and
// stretches to their distance.

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Transform;
}

namespace talvyn {

class AxleModel : public platform::Component {
 public:
  void Start() override;
  void Update() override;

  platform::Handle<platform::Transform> wheel1, wheel2;
  platform::Handle<platform::Transform> tr;
  float model_default_width = 1;  // m, the beam mesh's size along its x
  float wheels_x_distance = 0;    // m, between the wheels less the hubs, when it starts
};

}  // namespace talvyn
