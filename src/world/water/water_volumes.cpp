/*
 * Finds the scene's water volumes by tag and tests points against boxes, turned ones through their
 * object's pose and WaterBounds along the axes.
 */
#include "world/water/water_volumes.h"

#include "platform/physics/primitive_colliders.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace talvyn {

namespace {

// A point on a face is outside, and a box with no size along one axis holds nothing.
bool StrictlyWithin(glm::vec3 offset, glm::vec3 half) { return glm::all(glm::lessThan(glm::abs(offset), half)); }

}  // namespace

void WaterDescription::Awake() {
  // Kept because KorWaterCamera later moves this transform down and needs the height to bring it
  // back.
  if (water_in) water_in_start_y = water_in->position().y;
}

bool PointInOABB(glm::vec3 point, const platform::BoxCollider& box) {
  const glm::vec3 local = box.transform().InverseTransformPoint(point);
  return StrictlyWithin(local - box.center(), box.size() * 0.5f);
}

std::vector<WaterVolume> CollectWaterVolumes(const platform::World& world) {
  std::vector<WaterVolume> volumes;
  for (platform::Object* object : world.FindObjectsWithTag(kWaterTag)) {
    // Objects lacking a box or description are still listed.
    volumes.push_back(
        {*object, object->GetComponent<platform::BoxCollider>(), object->GetComponent<WaterDescription>()});
  }
  return volumes;
}

bool WaterBounds::Contain(glm::vec3 point) const { return StrictlyWithin(point - center, size * 0.5f); }

}  // namespace talvyn
