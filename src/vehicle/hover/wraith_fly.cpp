#include "vehicle/hover/wraith_fly.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "vehicle/body/axles.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"

namespace talvyn {

namespace {
constexpr int kNeverGroundLayer = 27;
constexpr float kRayLift = 0.5f;         // m above the root the ground ray starts
constexpr float kRayLength = 100;        // m
constexpr float kPowerRate = 0.5f;       // 1/s the power follows the throttle
constexpr float kHoverRpm = 1000;        // the engine idles in the air
constexpr float kLiftAtFullPower = 10;   // m
constexpr float kRestHeight = 0.3f;      // m
constexpr float kBob = 0.3f;             // m either way, over 2π s
constexpr float kClimbRate = 0.3f;       // 1/s the root follows the wanted height
constexpr float kSpeedPerRatio = 50;     // m/s for each unit of gear ratio at full power
constexpr float kPitchAtFullPower = 20;  // degrees, nose down
constexpr float kTurnRate = 30;          // degrees/s at full steering

// An angle in degrees brought into -180..180.
float Signed(float degrees) { return std::remainder(degrees, 360.0f); }
}  // namespace

void WraithFly::Start() {
  tr = transform();
  dt = object().GetComponent<Drivetrain>();
  ac = object().GetComponent<AxisCarController>();
  ax = object().GetComponent<Axles>();
  rb = object().GetComponent<platform::Rigidbody>();
  layerMask = platform::kAllLayers & ~platform::LayerBit(object().layer()) & ~platform::LayerBit(kNeverGroundLayer);
}

glm::vec3 WraithFly::PointOnGroundDy(glm::vec3 point) {
  platform::RaycastHit hit;
  hasGround =
      world().physics().Raycast(point + glm::vec3(0, kRayLift, 0), glm::vec3(0, -1, 0), hit, kRayLength, layerMask);
  return hasGround ? hit.point : ground;
}

void WraithFly::GetGroud() { ground = PointOnGroundDy(tr->position()); }

float WraithFly::delta() const { return tr->position().y - ground.y; }

void WraithFly::Update() {
  if (!tr) return;
  const float frame = world().time().deltaTime;
  GetGroud();
  const float throttle = dt ? dt->throttle : 0;
  power += (std::min(throttle, 1.0f) - power) * std::clamp(kPowerRate * frame, 0.0f, 1.0f);
  if (dt) dt->rpm = kHoverRpm;
  height = power * kLiftAtFullPower + kRestHeight + kBob * std::sin(static_cast<float>(world().time().time));
  if (hasGround) {
    const glm::vec3 wanted = ground + glm::vec3(0, height, 0);
    const glm::vec3 at = tr->position();
    tr->SetPosition(at + (wanted - at) * std::clamp(kClimbRate * frame, 0.0f, 1.0f));
  }
  direction = tr->forward();
  direction.y = 0;
  const float ratio =
      dt && dt->gear >= 0 && dt->gear <= dt->LastGearIndex() ? dt->gearRatios[static_cast<std::size_t>(dt->gear)] : 0;
  tr->SetPosition(tr->position() + direction * kSpeedPerRatio * ratio * power * frame);
  Steer(frame);
}

void WraithFly::Steer(float frame) {
  const glm::vec3 angles = tr->localEulerAngles();
  const float pitch = Signed(angles.x);
  const float steer = ac ? ac->si : 0;
  tr->SetLocalEulerAngles({pitch + (power * kPitchAtFullPower - pitch) * std::clamp(frame, 0.0f, 1.0f),
                           angles.y + steer * kTurnRate * frame, 0});
}

}  // namespace talvyn
