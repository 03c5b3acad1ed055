/*
 * These components share no state with each other. Parom does its work once in Awake, the two car
 * triggers write stored settings before they change scene, and the two rotators turn by frame
 * time, so their speed does not depend on the frame rate.
 */
#include "world/props/level_props.h"

#include <glm/gtc/constants.hpp>

#include "core/ui/fader_ui.h"
#include "platform/render/camera.h"
#include "platform/render/render_scene.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "vehicle/camera/car_camera.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/wheel/wheel.h"

namespace talvyn {

namespace {

constexpr glm::vec3 kSpaceSphereRates{0.3f, 0.4f, 0.5f};  // degrees per second

}  // namespace

void Parom::Awake() {
  CarName = world().settings().GetString("CarName", kDefaultCar);
  // The held car goes at once, before the new one is made, so the two never stand in the same
  // place.
  if (platform::Object* held = car.get()) world().DestroyImmediate(*held);
  platform::Object* start = world().Find(kStartName);
  const glm::vec3 at = start ? start->transform().position() : glm::vec3(0);
  const glm::quat facing = start ? start->transform().rotation() : glm::quat(1, 0, 0, 0);
  platform::Object* spawned = world().Instantiate(CarName, at, facing);
  car = spawned;
  // Emptied before the early return, so a failed spawn leaves no wheels of the former car in the
  // list.
  wheels.clear();
  if (!spawned) return;
  if (auto* controller = spawned->GetComponent<AxisCarController>()) controller->Init();
  if (platform::Camera* main = platform::RenderScene::Of(world()).mainCamera()) {
    if (auto* camera = main->object().GetComponent<CarCamera>()) camera->NeedSwitchView = true;
  }
  for (Wheel* wheel : spawned->GetComponentsInChildren<Wheel>()) wheels.emplace_back(wheel);
}

void BmwSelectAndOpen::OnTriggerEnter(platform::Collider& /*other*/) {
  world().settings().SetBool("M5Opened", true);
  world().settings().SetInt("SelCar", kM5Index);
  // Without a fader the settings above are still stored, but the scene stays.
  if (auto* fader = world().Find<FaderUI>(FaderUI::kObjectName)) fader->FadeOut("garage");
}

void BrabusGetter::OnTriggerEnter(platform::Collider& /*other*/) {
  world().settings().SetString("PlayerCar", "Brabus");
  world().LoadScene(world().sceneName());
}

void BonusRotator::Update() {
  // RotateAround is given degrees: 5 rad/s over a 0.02 s frame is about 5.7.
  const float degrees = kRate * world().time().deltaTime * 180 / glm::pi<float>();
  transform().RotateAround(transform().position(), {0, 1, 0}, degrees);
}

// Replaces whatever rates were set on the component before Start.
void SpaceSphere::Start() { rotator = kSpaceSphereRates; }

void SpaceSphere::Update() { transform().Rotate(rotator * world().time().deltaTime); }

}  // namespace talvyn
