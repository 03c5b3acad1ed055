#pragma once
// The navigator fitted on the dashboard: a housing on a short stalk and, in the housing's frame, the screen
// that shows the level's map around the car, the car's arrow in the screen's middle, a north needle, the
// service station's icon, and the caption, speed and clock on two bars over the map.

#include <glm/gtc/quaternion.hpp>

#include <memory>

#include "content/kit/mesh/mesh_data.h"

namespace platform {
class Material;
class Object;
}  // namespace platform

namespace talvyn::content {

struct CabinLayout;

// Where the navigator stands on the dash, in the car's frame; its local -z faces the driver.
struct NavigatorPlace {
  glm::vec3 at{0};
  glm::quat turn{1, 0, 0, 0};
};
NavigatorPlace NavigatorPlaceOf(const CabinLayout& cabin);

// The housing and its stalk, in the navigator's frame.
kit::MeshData NavigatorHousing();

// Adds the screen and its parts under `navigator` (the piece the part shows) and the navigator component.
// `idle_screen` is what the screen shows where a scene has no map.
void AddNavigatorScreen(platform::Object& navigator, const std::shared_ptr<platform::Material>& idle_screen);

}  // namespace talvyn::content
