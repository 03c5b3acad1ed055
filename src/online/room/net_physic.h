#pragma once
// A car template's place for the forces of collisions between networked cars. Cars in a room pass through
// the room's messages about hits without being pushed: every operation here takes its arguments and leaves
// the car as it is. The own car registers it with the room connection.

#include <glm/glm.hpp>

#include "platform/scene/component.h"

namespace talvyn {

class NetPhysic : public platform::Component {
 public:
  void InitRoomClient() {}
  void InitNetPlayer() {}
  void AddForceAtPosition(glm::vec3 /*force*/, glm::vec3 /*position*/) {}
  void AddForce(glm::vec3 /*forces*/, glm::vec3 /*forces_point*/) {}
  void ApplyImpulseFromOtherClient(int /*id*/, glm::vec3 /*point*/, glm::vec3 /*velocity*/, int /*mass*/) {}
};

}  // namespace talvyn
