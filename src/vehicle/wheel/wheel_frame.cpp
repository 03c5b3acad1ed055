// The wheel's frame work: skid marks, tyre smoke and the pose of the visible model.

#include <cmath>

#include "platform/math/rotation.h"
#include "platform/math/rounding.h"
#include "platform/render/particle_system.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "vehicle/wheel/wheel.h"

namespace talvyn {

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kSlipPerIntensity = 15;  // m/s of slip above the threshold for a full mark or puff
}  // namespace

void Wheel::Update() {
  if (!Simulated()) return;
  if (skidSmoke && !onDyno) CalcSkidSmoke();
  CalcWheelMovement(world().time().deltaTime);
}

void Wheel::CalcSkidmarks() {
  // With a threshold of 5 m/s, a slip of 12.5 m/s gives (12.5 − 5) / 15 = 0.5. The amount is not
  // capped here, so slip above 20 m/s gives more than 1.
  if (slipVelo > slipVeloThreshold) {
    slipSkidAmount = (slipVelo - slipVeloThreshold) / kSlipPerIntensity;
    skidmarks->markWidth = width;
    lastSkid = skidmarks->AddSkidMark(hitDown.point, hitDown.normal, slipSkidAmount, lastSkid);
  } else {
    // Forgetting the last section makes the next slide start its own trail instead of being joined
    // to this one across the gap.
    lastSkid = -1;
  }
}

void Wheel::CalcSkidSmoke() {
  // The comparison is negated so that a NaN slip leaves here too, before it can reach the
  // rounding.
  if (!(slipVeloSmoke > slipVeloThreshold) || !isSkidSmoke) return;
  slipSmokeAmount = platform::RoundToInt((slipVeloSmoke - slipVeloThreshold) / kSlipPerIntensity);
  skidSmoke->Emit(1);
}

void Wheel::CalcWheelMovement(float frameTime) {
  if (!modelTransform) return;
  rotation += angularVelocity * frameTime;
  // The angle is a running sum, so one NaN or infinite step would otherwise stay in it for good.
  if (!std::isfinite(rotation)) rotation = 0;
  const float steer = maxSteeringAngle * steering;
  // At full compression the model sits at −down. With 0.05 of 0.2 m compressed, scale 1 and down
  // 0, it hangs at −0.15.
  modelTransform->SetLocalPosition(glm::vec3(0, (compression - suspensionTravel) * localScale - down, 0));
  modelTransform->SetLocalRotation(platform::Euler(rotation * kDegreesPerRadian * inverseK, steer + inverseAngle, 0));
  glm::vec3 own = transform().localEulerAngles();
  own.z = camber + razval;
  transform().SetLocalEulerAngles(own);
  if (online) {
    wheelOnlinePos = modelTransform->localPosition();
    wheelOnlineRot = modelTransform->localRotation();
  }
  if (caliperModelTransform) {
    // The caliper follows the model's height and steering but not its rolling, so it must be
    // placed after the model.
    caliperModelTransform->SetLocalPosition(modelTransform->localPosition());
    caliperModelTransform->SetLocalRotation(platform::Euler(0, steer, 0));
  }
}

}  // namespace talvyn
