#include "vehicle/parts/brake_lights.h"

#include "platform/render/material.h"
#include "platform/render/property_id.h"
#include "platform/scene/world.h"
#include "vehicle/controller/car_controller.h"

namespace talvyn {

namespace {
constexpr const char* kIntensity = "_Intensity";
constexpr float kSwitchSeconds = 0.1f;  // s for the full rise or fall
constexpr float kBrakingRise = 1;       // intensity added while braking
}  // namespace

void BrakeLights::Awake() {
  intensity_id_ = platform::PropertyToId(kIntensity);
  if (!brakeLights) return;
  startValue = brakeLights->GetFloat(kIntensity);
  // The lamps start at rest, so the first brake lights them fully within the switching time.
  intensityValue = startValue;
  brakeLights->SetFloat(intensity_id_, intensityValue);
}

float BrakeLights::NextIntensity(float intensityValue, float startValue, bool braking, float dt) {
  // The last step of a rise or fall may overshoot its end by one step's change.
  if (braking && intensityValue < startValue + kBrakingRise) return intensityValue + dt / kSwitchSeconds;
  if (!braking && intensityValue > startValue) return intensityValue - dt / kSwitchSeconds;
  return intensityValue;
}

void BrakeLights::FixedUpdate() {
  if (!brakeLights) return;
  const bool braking = carController && carController->brakeKey;
  const float next = NextIntensity(intensityValue, startValue, braking, world().time().fixedDeltaTime);
  if (next == intensityValue) return;
  intensityValue = next;
  brakeLights->SetFloat(intensity_id_, intensityValue);
}

}  // namespace talvyn
