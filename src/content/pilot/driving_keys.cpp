#include "content/pilot/driving_keys.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "platform/input/input.h"
#include "platform/math/number_parse.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"

namespace talvyn::pilot {

namespace {

constexpr float kKmhPerMs = 3.6f;
// An engine this slow has stalled: the starter key is held, with the pedals left alone so that an automatic
// gearbox stays in neutral, until the engine turns at this share of its idle.
constexpr float kStalledRpm = 100;
constexpr float kRunningShareOfIdle = 0.8f;

// Whether the starter should turn the engine this frame, given whether it turned it in the last one.
bool Cranking(const AxisCarController& car, bool was_cranking) {
  const auto* drivetrain = car.GetComponent<Drivetrain>();
  if (!drivetrain || drivetrain->electric) return false;
  return drivetrain->rpm < (was_cranking ? drivetrain->minRPM * kRunningShareOfIdle : kStalledRpm);
}

}  // namespace

DrivingKeys::~DrivingKeys() {
  for (Key* key : {&throttle_, &brake_, &left_, &right_, &starter_}) Set(*key, false);
}

void DrivingKeys::Drive(float steer, float pedals, const AxisCarController& car) {
  const int steer_key = KeyToward(steer, car.steering);
  Set(right_, steer_key > 0);
  Set(left_, steer_key < 0);
  const bool starting = Cranking(car, starter_.down);
  Set(starter_, starting);
  Set(throttle_, !starting && KeyToward(std::max(pedals, 0.0f), car.throttle) > 0);
  Set(brake_, !starting && KeyToward(std::max(-pedals, 0.0f), car.brake) > 0);
}

void DrivingKeys::Set(Key& key, bool down) {
  if (key.down == down) return;
  key.down = down;
  input_.Feed(down ? platform::InputEvent::KeyDown(key.name) : platform::InputEvent::KeyUp(key.name));
}

CarPose PoseOf(const AxisCarController& car) {
  const platform::Transform& transform = car.transform();
  CarPose pose{.position = transform.position(), .forward = transform.forward(), .right = transform.right()};
  if (const auto* body = car.GetComponent<platform::Rigidbody>()) {
    pose.speed_kmh = glm::dot(body->velocity(), pose.forward) * kKmhPerMs;
  }
  return pose;
}

float NonNegativeNumber(const std::string& text, const char* what) {
  const std::optional<double> value = platform::ParseDouble(text);
  if (!value || *value < 0) throw std::runtime_error("\"" + text + "\" is not a number of " + what);
  return static_cast<float>(*value);
}

}  // namespace talvyn::pilot
