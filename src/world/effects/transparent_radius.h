#pragma once
// A prop that fades away as the camera comes close, so that it never hides the road (a sign over a gantry, a
// screen of branches): fully seen beyond `maxRad`, gone within `minRad`, not drawn at all past
// `visibleRadius`. Distances are |dx| + |dz| on the ground.

#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Material;
class Transform;
}  // namespace platform

namespace talvyn {

// The prop's alpha at ground distance `r` from the camera.
float FadeAlpha(float r, float min_radius, float max_radius);

class KorTransparentRadius : public platform::Component {
 public:
  std::shared_ptr<platform::Material> TransparentMaterial;
  float minRad = 10;          // m
  float maxRad = 20;          // m
  float visibleRadius = 100;  // m

  void Start() override;
  void Update() override;

 private:
  platform::Handle<platform::Transform> camera_;
};

}  // namespace talvyn
