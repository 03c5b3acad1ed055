// The car's four light modes: off, dash lights, low beam and high beam.

#include "platform/render/material.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "vehicle/camera/car_camera.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/controller/player_input.h"

namespace talvyn {

namespace {

// The lit surfaces' light strength.
constexpr std::string_view kEmission = "_EmissionLM";

void SetEmission(const std::vector<std::shared_ptr<platform::Material>>& materials, float strength) {
  for (const auto& material : materials) {
    if (material) material->SetFloat(kEmission, strength);
  }
}

void ActivateAll(const std::vector<platform::Handle<platform::Object>>& objects, bool active) {
  for (const auto& object : objects) {
    if (object) object->SetActive(active);
  }
}

void Activate(const platform::Handle<platform::Transform>& transform, bool active) {
  if (transform) transform->object().SetActive(active);
}

}  // namespace

void AxisCarController::UpdateLightFromMode() {
  const CarLights lights = LightsOfMode(lightMode);
  SetCarLight(lights.dash, lights.near, lights.far);
}

void AxisCarController::SwitchLight() {
  if (netshadow) return;  // a remote car shows its owner's lights
  lightMode = NextLightMode(lightMode);
  UpdateLightFromMode();
}

void AxisCarController::SetCarLight(bool dash, bool near, bool far) {
  SetEmission(lightMaterials, dash ? LightMaterialsEmissionK : 0);
  SetEmission(lightMaterials2, dash ? LightMaterialsEmissionK2 : 0);
  ActivateAll(lightRenderers, dash);
  Activate(Spotlight, near);
  Activate(SpotlightFar, far);
  if (!cam) SetupCarCamera();
  ApplyLampObjects(near, far);
}

void AxisCarController::ApplyLampObjects(bool near, bool far) {
  // From the seat the lamps' own light objects would shine into the cabin; the beams stay.
  const bool inside = cam && cam->camMode == CameraMode::InsideCar;
  ActivateAll(front_lights, !inside && (near || far));
  ActivateAll(back_lights, !inside && brake_pedal);
}

}  // namespace talvyn
