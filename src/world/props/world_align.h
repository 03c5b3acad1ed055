#pragma once
// A floating origin for a map larger than single-precision floats keep smooth: whenever the player's car is
// more than 2000 m from the world's centre along x or z, the whole world root moves back by the car's offset
// on that axis, so that the car comes near the centre again. A lightmap stamped in world places is made again
// after each shift.

#include <glm/glm.hpp>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Transform;
}

namespace talvyn {

class GlobalLightmap;

class WorldAlign : public platform::Component {
 public:
  static constexpr const char* kPlayerName = "Audi_A5";
  static constexpr float kReach = 2000;  // m from the centre along x or z before the world shifts

  void Start() override;
  void Update() override;

  platform::Handle<platform::Transform> trPlayer;
  platform::Handle<platform::Transform> trWorld;
  float dx = 0, dz = 0;  // m: the last shift
  bool move = false;
  glm::vec3 deltaPos{0};                // m: the total shift so far
  platform::Handle<GlobalLightmap> lm;  // the map's lightmap on the same object, if any
};

// The shift a player at `position` asks for: its x when |x| is over the reach, else 0; the same for z.
glm::vec2 WorldShift(glm::vec3 position, float reach = WorldAlign::kReach);

}  // namespace talvyn
