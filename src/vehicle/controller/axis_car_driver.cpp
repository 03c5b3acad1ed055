// The driver getting out of the car and back in: where he stands, which way he faces, the seated figure and
// the name plates that follow whoever is visible.

#include <string>

#include "core/helpers/t4.h"
#include "platform/log/log.h"
#include "platform/math/rotation.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/controller/driver_hooks.h"

namespace talvyn {

namespace {

constexpr std::string_view kDriverTemplate = "Props/racer2";
constexpr std::string_view kExitPoint = "pas0";  // the car's child where the driver gets out
constexpr float kExitSide = 1.25f;               // m to the car's left without one
constexpr float kGroundProbeRise = 1;            // m above the exit point the ground is looked for from
constexpr glm::vec3 kWorldUp{0, 1, 0};

template <class T>
T* ComponentOf(platform::Object* object) {
  return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

// tr_racer tells whether a figure exists, so repeating a call with the same value neither spawns a
// second one nor destroys twice. racerOut follows the request even when the template could not be
// instantiated.
void AxisCarController::ShowRacer(bool show) {
  platform::log::Info("ShowRacer");
  platform::World& w = world();
  if (show && !tr_racer) {
    if (platform::Object* driver = w.Instantiate(kDriverTemplate)) {
      DriverOnFoot* onFoot = driver->GetComponent<DriverOnFoot>();
      racer = dynamic_cast<platform::Component*>(onFoot);
      tr_racer = driver->transform();
      // racer has to be set by now: getPos0 drops the point to the ground only while it is, so
      // asking earlier would leave the figure at the exit point's own height.
      const glm::vec3 at = getPos0();
      driver->transform().SetPositionAndRotation(at, getRot0());
      // He faces away from the car.
      glm::vec3 away = at - transform().position();
      away.y = 0;
      // With the figure right above or below the car's origin there is no direction to face, and
      // the exit rotation set before stays. With an unrotated, unscaled car at (10, 0, 5) and no
      // exit point, he stands at x = 8.75 and away is (-1.25, 0, 0).
      if (glm::dot(away, away) > 0) driver->transform().SetRotation(platform::LookRotation(away, kWorldUp));
      if (onFoot) {
        onFoot->SetCar(transform());
        onFoot->UpdateNetShadow(netshadow);
      }
    }
  } else if (!show && tr_racer) {
    w.Destroy(tr_racer->object());
    racer.reset();
    tr_racer.reset();
  }
  // Set before the two calls below, since both read it to choose between the figure and the car.
  racerOut = show;
  if (T4::IsOnline()) PointNamePlates();
  ApplyRacerWindows();
}

void AxisCarController::PointNamePlates() {
  const NetworkedCar* networked = object().GetComponent<NetworkedCar>();
  if (!networked) return;
  const std::string id = std::to_string(networked->PlayerId());
  if (netshadow && tr_racer) {
    tr_racer->object().SetName("racer_" + id);
    if (auto* onFoot = dynamic_cast<DriverOnFoot*>(racer.get())) onFoot->UpdateAllPaints(transform());
  }
  // If the figure could not be created, the plates stay on the car although racerOut is true.
  platform::Transform& followed = racerOut && tr_racer ? *tr_racer : transform();
  for (const std::string& plate : {"avatar3d_" + id, "avatar_" + id}) {
    if (auto* namePlate = world().Find<NamePlate>(plate)) namePlate->SetFollowed(followed);
  }
}

void AxisCarController::ApplyRacerWindows() {
  const CarDescription* description = object().GetComponent<CarDescription>();
  if (!description || !description->transparentWindows()) return;
  platform::Transform* seated = transform().Find("racer");
  if (auto* renderer = ComponentOf<platform::MeshRenderer>(seated ? &seated->object() : nullptr)) {
    renderer->SetEnabled(!racerOut);
  }
}

glm::vec3 AxisCarController::getPos0() {
  const platform::Transform& car = transform();
  const platform::Transform* exit = car.Find(kExitPoint);
  glm::vec3 at = exit ? exit->position() : car.TransformPoint(glm::vec3(-kExitSide, 0, 0));
  const auto* ground = ComponentOf<TerrainHeightQuery>(physics.get());
  // Starting 1 m higher lets ground that rises above the exit point be found too; a point at
  // height 0.3 is probed from 1.3. The horizontal position is kept.
  if (ground && racer) at.y = ground->GetTerrainHeightUnderFeet(at + kWorldUp * kGroundProbeRise);
  return at;
}

glm::quat AxisCarController::getRot0() {
  const platform::Transform& car = transform();
  if (const platform::Transform* exit = car.Find(kExitPoint)) return exit->rotation();
  return platform::LookRotation(-car.right(), kWorldUp);
}

}  // namespace talvyn
