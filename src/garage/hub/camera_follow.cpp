/*
 * Moves its own object from points[curPoint] towards points[goPoint] and, when a leg is complete,
 * shifts both indices one point on. A leg's progress is pointTransition minus startTransition.
 */
#include "garage/hub/camera_follow.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "vehicle/camera/car_camera.h"

namespace talvyn {

int CameraFollow::After(int index) const {
  const int count = static_cast<int>(points.size());
  // An empty list gives 0 instead of dividing by zero; a single point is its own successor.
  return count > 0 ? (index + 1) % count : 0;
}

float CameraFollow::LevelTime() const { return static_cast<float>(world().time().timeSinceLevelLoad); }

void CameraFollow::Start() {
  curPoint = 0;
  goPoint = After(0);
  startTransition = pointTransition = LevelTime();
}

void CameraFollow::Update() {
  if (mode == Flymode::standard && !points.empty()) {
    pointTransition += speed * world().time().deltaTime;
    if (pointTransition < startTransition + kLegProgress) {
      // At speed 2, a leg 1.5 s old has progress 3 and t = 0.3. The clamp keeps t within the 0 to
      // 1 that glm::lerp accepts for quaternions.
      const float t = std::clamp((pointTransition - startTransition) / kLegProgress, 0.0f, 1.0f);
      const platform::Transform& from = *points[static_cast<std::size_t>(curPoint)];
      const platform::Transform& to = *points[static_cast<std::size_t>(goPoint)];
      transform().SetPositionAndRotation(glm::mix(from.position(), to.position(), t),
                                         glm::normalize(glm::lerp(from.rotation(), to.rotation(), t)));
    } else {
      startTransition = pointTransition = LevelTime();
      curPoint = After(curPoint);
      goPoint = After(curPoint);
    }
  }
  if (cam) cam->camMode = CameraMode::GarageRotator;
}

}  // namespace talvyn
