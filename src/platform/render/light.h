#pragma once
// A light on an object: a sun shining along the object's +z, a spot cone along +z, or a point.
#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace platform {

enum class LightType { kDirectional, kSpot, kPoint };
enum class LightShadows { kNone, kHard, kSoft };

class Light : public Component {
 public:
  LightType type = LightType::kDirectional;
  Color color{1, 1, 1, 1};
  float intensity = 1;
  float range = 10;      // m, spot and point
  float spotAngle = 30;  // degrees, the whole cone
  LightShadows shadows = LightShadows::kNone;
  std::uint32_t cullingMask = ~0u;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace platform
