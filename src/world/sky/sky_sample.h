#pragma once
// One sky preset: the dome picture and cubemaps it names, and the light, fog and horizon that go with them.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>

#include "platform/math/color.h"

namespace talvyn {

struct SkySample {
  std::string TextureName;  // the dome picture "Textures/Sky/<name>" and the cubemaps "Cubemaps/Sky/[matte/]<name>"
  platform::Color Light{1, 1, 1, 1};  // sun colour
  platform::Color Ambient{0.3f, 0.3f, 0.3f, 1};
  platform::Color Shadow{0, 0, 0, 1};  // colour of shadows on baked lighting
  platform::Color FogColor{0.5f, 0.5f, 0.5f, 1};
  platform::Color DownHorisontColor{0.5f, 0.5f, 0.5f, 1};  // the lower sky, below the dome picture's horizon
  glm::quat LightRotation{1, 0, 0, 0};                     // the sun's orientation within the sky object
  float fogginess = 0;                                     // 0 clear .. 1 the fog closes in to the camera
  int identity = 0;
  glm::vec2 LightOnUvPos{0.5f, 0.5f};  // where the sun stands on the dome picture, for the placement tool
};

}  // namespace talvyn
