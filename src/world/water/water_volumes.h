#pragma once
// Water in a driving scene is made of volumes: objects tagged "water" with a box collider spanning the water
// body and a WaterDescription. Their surfaces lie on the layer "Water", so that a ray from above finds them.

#include <glm/glm.hpp>

#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class BoxCollider;
class Object;
class Transform;
class World;
}  // namespace platform

namespace talvyn {

inline constexpr std::string_view kWaterTag = "water";

// How one volume looks from inside.
class WaterDescription : public platform::Component {
 public:
  void Awake() override;

  platform::Color color{0.1f, 0.3f, 0.35f, 1};     // fog and background under this water
  float dragForce = 0;                             // drag of a body in this water
  float fog_density = 0.2f;                        // per m, exponential
  platform::Handle<platform::Transform> water_in;  // shown round the camera while it is inside
  float water_in_start_y = 0;                      // m, world height of water_in when it woke
};

// The point, in the box's own axes, lies strictly inside it: a point on a face is outside.
bool PointInOABB(glm::vec3 point, const platform::BoxCollider& box);

// The scene's water volumes, each with its box (empty where the object has none) and description.
struct WaterVolume {
  platform::Handle<platform::Object> object;
  platform::Handle<platform::BoxCollider> box;
  platform::Handle<WaterDescription> description;
};
std::vector<WaterVolume> CollectWaterVolumes(const platform::World& world);

// An axis-aligned box in world axes.
class WaterBounds : public platform::Component {
 public:
  void Setup(glm::vec3 boxCentre, glm::vec3 boxSize) {
    center = boxCentre;
    size = boxSize;
  }
  bool Contain(glm::vec3 point) const;

  bool CanRestoreCar = false;
  glm::vec3 center{0}, size{0};
};

}  // namespace talvyn
