#pragma once
// The car camera's small formulas: the chase lag that grows with acceleration, the garage orbit's height
// limits and radius, and the timed slide between the garage's two framings.

#include <glm/glm.hpp>

#include <string_view>

#include "vehicle/camera/camera_mode.h"

namespace talvyn::camera {

// The chase lag. `curDistance` (m) follows the change of speed (m/s) since `lastVeloMagnitude`, divided by
// `spring`, held in 0..`max` m; the camera hangs back by that lag, shortened by up to a quarter as the car nears
// 100 km/h. Returns the distance to hang back.
float AdvanceChaseLag(float& curDistance, float& lastVeloMagnitude, float speed, float spring, float max);

// Where the camera goes: `wanted` moved back along the line from it to the camera by `lag`.
glm::vec3 HangBack(glm::vec3 camera, glm::vec3 wanted, float lag);

// The garage orbit point's height, kept in 1..2.4 m; a limit reached blocks further moves past it.
struct OrbitHeight {
  float y = 0;  // m
  bool up_blocked = false, down_blocked = false;
};
OrbitHeight ClampOrbitHeight(float y);

// The orbit point eased towards the radius `radius` around `centre` for one frame of `dt` s.
glm::vec3 SettleOrbitRadius(glm::vec3 point, glm::vec3 centre, float radius, float dt);

// `point` turned about `pivot` by the Euler angles `degrees` (the garage orbit turns its point this way).
glm::vec3 RotatePointAroundPivot(glm::vec3 point, glm::vec3 pivot, glm::vec3 degrees);

// The garage orbit's radius for a car (m).
float OrbitRadiusFor(std::string_view car_name);

// The mode after a framing request: the look and the upgrade look each start the move to the other; any
// other request leaves the mode.
GarageCameraMode RequestFraming(GarageCameraMode current, GarageCameraMode requested);

// The slide between framings, `elapsed` s after it began: the camera looks `right_delta` m to the right of the
// car, 3 m/s towards `max_delta` on the way to the upgrade look and back to 0 on the way to the look, and the
// mode settles when the slide ends.
struct Framing {
  GarageCameraMode mode = GarageCameraMode::gcmLook;
  float right_delta = 0;  // m
};
Framing AdvanceFraming(Framing framing, float elapsed, float max_delta);

}  // namespace talvyn::camera
