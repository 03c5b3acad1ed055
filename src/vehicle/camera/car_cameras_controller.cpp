/*
 * Sets up the CarCameras rig on the same object for a numbered view, chosen by a key press or a
 * call to SetCamera. The rig moves itself; what changes here is its mode, target, distances and
 * damping. The chase views take their framing from CarSize, which measures the car's colliders,
 * and the fixed views look for a point on the car through FixTo. The rig must already have its
 * mtarget, or SetCamera records the view number and clears the flags without choosing a mode.
 */
#include "vehicle/camera/car_cameras_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "vehicle/camera/car_cameras.h"
#include "vehicle/parts/fuel_tank.h"

namespace talvyn {

namespace {

using Cameras = CarCameras::Cameras;

constexpr const char* kSwitchKey = "c";
constexpr const char* kDriverPoint = "Fixed_Camera_Driver_View";
constexpr float kSmallestCar = 4;    // m: views of smaller cars are framed as for this size
constexpr float kOrbitDistance = 5;  // m, when the last distance is outside the orbit's range

// A collider's extent along its object's axes, scale included.
glm::vec3 ColliderSize(const platform::Collider& collider) {
  const platform::ShapeDesc& shape = collider.shape();
  glm::vec3 size{0};
  switch (shape.kind) {
    case platform::ShapeDesc::Kind::kBox:
      size = shape.size;
      break;
    case platform::ShapeDesc::Kind::kSphere:
      size = glm::vec3(2 * shape.radius);
      break;
    case platform::ShapeDesc::Kind::kCapsule:
      size = glm::vec3(2 * shape.radius);
      // The height counts the round ends, so it cannot be below the diameter: radius 0.5 and
      // height 0.6 give 1 m.
      size[shape.direction] = std::max(shape.height, 2 * shape.radius);
      break;
    case platform::ShapeDesc::Kind::kMesh:
      if (shape.mesh && !shape.mesh->vertices.empty()) {
        glm::vec3 low = shape.mesh->vertices.front(), high = low;
        for (const glm::vec3& v : shape.mesh->vertices) {
          low = glm::min(low, v);
          high = glm::max(high, v);
        }
        size = high - low;
      }
      break;
  }
  // A mirrored object has a negative scale; abs keeps its extent from shrinking the total.
  return size * glm::abs(collider.transform().lossyScale());
}

}  // namespace

void CarCamerasController::Awake() { carCameras = object().GetComponent<CarCameras>(); }

void CarCamerasController::Update() {
  // The key does nothing in the map view; another SetCamera call has to leave it.
  if (!carCameras || carCameras->mycamera == Cameras::Map) return;
  if (!world().input().GetKeyDown(kSwitchKey)) return;
  SetCamera((i + 1) % kKeyViews);
}

float CarCamerasController::CarSize() {
  glm::vec3 total{externalSizex, externalSizey, externalSizez};
  const platform::Transform* car = carCameras ? carCameras->mtarget.get() : nullptr;
  if (!car) return std::max({total.x, total.y, total.z});
  const int wheelLayer = world().physics().NameToLayer("Wheel");
  for (const platform::Collider* collider : car->object().GetComponentsInChildren<platform::Collider>()) {
    if (collider->object().layer() == wheelLayer || collider->object().GetComponent<FuelTank>()) continue;
    // Extents are added up, not merged into one box: colliders 3 m and 1 m long count as 4 m even
    // where they overlap.
    total += ColliderSize(*collider);
  }
  sizex = total.x;
  sizey = total.y;
  sizez = total.z;
  return std::max({sizex, sizey, sizez});
}

// The last object of the car by that tag or name; without one the rig keeps its target.
void CarCamerasController::FixTo(const char* point) {
  platform::Transform* car = carCameras->mtarget.get();
  platform::Transform* found = nullptr;
  const auto visit = [&](auto& self, platform::Transform& node) -> void {
    if (node.object().CompareTag(point) || node.object().name() == point) found = &node;
    for (platform::Transform* child : node.children()) self(self, *child);
  };
  visit(visit, *car);
  // If view 4 follows view 3 and its own point is missing, the camera stays on the point of view
  // 3.
  if (found) carCameras->target = *found;
  carCameras->mycamera = Cameras::FixedTo;
  carCameras->distance = carCameras->height = carCameras->yawAngle = carCameras->pitchAngle = 0;
}

void CarCamerasController::SetCamera(int view) {
  if (!carCameras) return;
  CarCameras& rig = *carCameras;
  rig.dampFixedCamera = rig.mouseOrbitFixedCamera = rig.driverView = false;
  i = view;
  if (!rig.mtarget) return;
  const float size = CarSize();
  const auto chase = [&](float heightDamping) {
    rig.mycamera = Cameras::SmoothLookAt;
    rig.target = rig.mtarget;
    rig.rotationDamping = 3;
    rig.heightDamping = heightDamping;
    rig.yawAngle = 0;
  };
  switch (view) {
    case 0:
      chase(100);
      // The factor comes before the minimum here: size 3 gives distance 4.5, height 2.25 and
      // pitchAngle -1.5, so SmoothLookAt aims 0.75 m above the car's origin. Size 2 gives 3, which
      // is raised to 4.
      rig.distance = std::max(1.5f * size, kSmallestCar);
      rig.height = rig.distance / 2;
      rig.pitchAngle = -rig.height / 1.5f;
      break;
    case 1:
      FixTo(kDriverPoint);
      rig.x = rig.y = 0;
      rig.dampFixedCamera = rig.mouseOrbitFixedCamera = rig.driverView = true;
      break;
    case 2:
      chase(100);
      rig.distance = 2 * std::max(size, kSmallestCar);
      rig.height = std::max(size, kSmallestCar);
      rig.pitchAngle = -rig.height / 2.5f;
      break;
    case 3:
      FixTo("Fixed_Camera_1");
      break;
    case 4:
      FixTo("Fixed_Camera_2");
      break;
    case 5:
      chase(50);
      rig.distance = std::max(size, kSmallestCar);
      rig.height = rig.distance / 2;
      rig.yawAngle = 90;
      // Cancels the height, so the side view aims at the car's origin.
      rig.pitchAngle = -rig.distance / 2;
      break;
    case 6: {
      rig.mycamera = Cameras::MouseOrbit;
      rig.target = rig.mtarget;
      // The fixed and map views leave distance at 0, which falls back to 5 m here; a chase
      // distance within the range is kept.
      if (rig.distance < rig.distanceMin || rig.distance > rig.distanceMax) rig.distance = kOrbitDistance;
      const glm::vec3 angles = rig.transform().eulerAngles();
      // x takes the turn about the vertical and y the pitch, matching Euler(y, x, 0) in
      // MouseOrbit.
      rig.x = angles.y;
      rig.y = angles.x;
      break;
    }
    case kMapView:
      rig.mycamera = Cameras::Map;
      rig.target = rig.mtarget;
      rig.distance = rig.height = rig.yawAngle = rig.pitchAngle = 0;
      break;
    default:
      break;
  }
}

}  // namespace talvyn
