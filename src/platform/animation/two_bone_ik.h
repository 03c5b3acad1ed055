#pragma once
// The analytic solver for a limb of two bones: upper arm and forearm (or thigh and shin). Everything is in
// world space. The root joint (shoulder, hip) stays; the middle joint (elbow, knee) and the end (hand,
// foot) move. The limb bends in the plane through the root, the goal and the hint, with the middle joint
// on the hint's side. A goal out of reach gets the limb held straight toward it; bones never stretch.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

struct TwoBoneLimb {
  glm::vec3 root;
  glm::vec3 middle;
  glm::vec3 end;
};

// Where the middle joint and the end go for the end to reach `goal`. `hint` is a point on the side the middle
// joint should bend toward; a hint on the line from the root to the goal keeps the limb's present bend.
TwoBoneLimb SolveTwoBone(const TwoBoneLimb& limb, glm::vec3 goal, glm::vec3 hint);

// The shortest turn that takes the direction of `from` onto that of `to`.
glm::quat TurnBetween(glm::vec3 from, glm::vec3 to);

}  // namespace platform
