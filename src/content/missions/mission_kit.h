#pragma once
// The pieces a mission object is made of: checkpoint gates in order and penalty cones, each built into the
// mission's root object (which carries the `FactoryMission`) at a place in the level's world.

#include <glm/glm.hpp>

#include <span>

namespace platform {
class Object;
}

namespace talvyn {
class FactoryMission;
}

namespace talvyn::content {

struct Gate {
  glm::vec3 position{0};       // on the ground, at the middle of the way through
  glm::vec3 forward{0, 0, 1};  // the way the car passes it
  float width = 12;            // m between the posts
};

// Gate k becomes the child "k" with its trigger, a `FactoryMissionNode` and its look; all but the first wait
// hidden. They are the mission's `nodes` in this order.
void AddGates(platform::Object& mission_root, FactoryMission& mission, std::span<const Gate> gates);

// A traffic cone standing on the ground at `position`, knocked over by a car and costing it time once.
void AddPenaltyCone(platform::Object& mission_root, glm::vec3 position);

}  // namespace talvyn::content
