#pragma once
// The settings of a map background (the root object "Background" that the garage loads for its own view and
// for online maps): how far the camera sees, whether fog is allowed, and whether the map brings its own sky.

#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "vehicle/camera/camera_hosts.h"

namespace talvyn {

class Background : public platform::Component, public BackgroundView {
 public:
  float far_view_distance = 1000;            // m
  float max_fog_density = 1;                 // fog is allowed only at exactly 1
  bool hide_sky = false;                     // the map draws its own sky: sun and dome off, constant ambient
  platform::Color AmbientColor{1, 1, 1, 1};  // the constant ambient under the map's own sky

  void Start() override;

  float FarViewDistance() const override { return far_view_distance; }
};

// The water camera on "Cam" implements this, so that a background can switch it on where it has water.
class WaterCamera {
 public:
  virtual ~WaterCamera() = default;
};

}  // namespace talvyn
