/*
 * Turns the wheel handles set on each axle into the lists that CarDynamics walks, and tells the
 * four main wheels which corner they are. SetWheels runs in Awake, ahead of CarDynamics, which
 * reads the size of allWheels in its own Awake. CheckWheels runs later, in Start, and only logs
 * the corners left empty.
 */
#include "vehicle/body/axles.h"

#include <algorithm>

#include "platform/log/log.h"
#include "platform/scene/object.h"

namespace talvyn {

namespace {

constexpr float kMaxCamber = 10;  // degrees either way

void Place(const platform::Handle<Wheel>& wheel, WheelPos pos) {
  if (wheel) wheel->wheelPos = pos;
}

// The axle's wheels, left first, and its camber within limits.
void BuildAxle(Axle& axle) {
  // Clearing first lets SetWheels run again after a wheel changes without listing wheels twice.
  axle.wheels.clear();
  if (axle.leftWheel) axle.wheels.push_back(axle.leftWheel);
  if (axle.rightWheel) axle.wheels.push_back(axle.rightWheel);
  axle.camber = std::clamp(axle.camber, -kMaxCamber, kMaxCamber);
}

}  // namespace

void Axles::SetWheels() {
  Place(frontAxle.leftWheel, WheelPos::FRONT_LEFT);
  Place(frontAxle.rightWheel, WheelPos::FRONT_RIGHT);
  Place(rearAxle.leftWheel, WheelPos::REAR_LEFT);
  Place(rearAxle.rightWheel, WheelPos::REAR_RIGHT);
  BuildAxle(frontAxle);
  BuildAxle(rearAxle);
  otherWheels.clear();
  for (Axle& axle : otherAxles) {
    BuildAxle(axle);
    otherWheels.insert(otherWheels.end(), axle.wheels.begin(), axle.wheels.end());
  }
  // The order is front, rear, then the others. An unassigned wheel takes no slot, so an index here
  // does not identify a corner.
  allWheels = frontAxle.wheels;
  allWheels.insert(allWheels.end(), rearAxle.wheels.begin(), rearAxle.wheels.end());
  allWheels.insert(allWheels.end(), otherWheels.begin(), otherWheels.end());
}

void Axles::CheckWheels() const {
  const std::string& name = object().name();
  if (!frontAxle.leftWheel) platform::log::Warning("Travik: front left wheel not assigned  ({})", name);
  if (!frontAxle.rightWheel) platform::log::Warning("Travik: front right wheel not assigned  ({})", name);
  if (!rearAxle.leftWheel) platform::log::Warning("Travik: rear left wheel not assigned  ({})", name);
  if (!rearAxle.rightWheel) platform::log::Warning("Travik: rear right wheel not assigned  ({})", name);
}

}  // namespace talvyn
