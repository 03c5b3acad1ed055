#pragma once
// The brake lamps: the lamp material's "_Intensity" rises by one over 0.1 s while the driver brakes and
// falls back to its resting value as fast when the brake is let go.

#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Material;
}

namespace talvyn {

class CarController;

class BrakeLights : public platform::Component {
 public:
  void Awake() override;
  void FixedUpdate() override;

  // The next lamp intensity after one step of `dt` seconds.
  static float NextIntensity(float intensityValue, float startValue, bool braking, float dt);

  std::shared_ptr<platform::Material> brakeLights;  // the lamp material, from the template
  float startValue = 0;                             // resting intensity, read when the lamps wake
  float intensityValue = 0;                         // present intensity
  platform::Handle<CarController> carController;    // handed over by the car's body dynamics

 private:
  int intensity_id_ = -1;  // "_Intensity"
};

}  // namespace talvyn
