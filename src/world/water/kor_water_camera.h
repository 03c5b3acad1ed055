#pragma once
// On the camera: switches the picture to the under-water look (exponential fog in the water's colour, the
// sky's under-water flag, the water's colour behind everything) while the camera is inside a water volume.
// One volume is tested per frame, so the look changes at the end of a cycle through them all.

#include <vector>

#include "platform/math/color.h"
#include "platform/render/render_settings.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "world/sky/background.h"
#include "world/water/water_volumes.h"

namespace platform {
class Object;
class Rigidbody;
class Transform;
}  // namespace platform

namespace talvyn {

class Sky;

class KorWaterCamera : public platform::Component, public WaterCamera {
 public:
  void Awake() override { Init(); }
  void Update() override;

  // Collects the scene's water volumes and the sky again, and keeps the camera's own background colour.
  void Init();
  void SwitchWater(bool inWater);

  bool CamInWater = false;
  int cc = 0;  // the volume tested this frame
  platform::Handle<platform::Transform> pos;
  bool was_in_water = false;  // a volume held the camera during this cycle
  std::vector<platform::Handle<platform::Object>> was;
  std::vector<platform::Handle<WaterDescription>> wd;
  platform::Color waterColor{0, 0, 0, 1};
  float fog_density = 0;
  platform::Handle<Sky> sky;
  platform::Color CamBackColor{0, 0, 0, 1};

 private:
  platform::FogMode dryFogMode = platform::FogMode::kLinear;

  void TestVolume(int index);
};

// On a body: can switch its rigid body's drag while it is in water. Nothing switches it per frame.
class KorWaterBody : public platform::Component {
 public:
  void Awake() override;
  void SwitchWater(bool inWater);

  bool BodyInWater = false;
  int cc = 0;
  platform::Handle<platform::Transform> pos;
  bool was_in_water = false;
  std::vector<platform::Handle<platform::Object>> was;
  platform::Handle<platform::Rigidbody> rb;
  float dragForce = 0;
  std::vector<platform::Handle<WaterDescription>> wd;
};

}  // namespace talvyn
