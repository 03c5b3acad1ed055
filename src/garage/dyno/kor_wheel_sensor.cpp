#include "garage/dyno/kor_wheel_sensor.h"

#include <glm/glm.hpp>

#include <string_view>
#include <vector>

#include "platform/math/rotation.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/wheel/wheel.h"

namespace talvyn {

namespace {

constexpr float kBesideWheel = 0.8f;   // m from the wheel's centre out to the unit
constexpr float kUnitHeight = 0.326f;  // m
constexpr float kDegreesPerRadian = 57.29578f;

bool IsFrontWheel(std::string_view name) { return name == "WheelFL" || name == "WheelFR"; }

// Whether the drive reaches the wheel of this name.
bool Driven(Transmissions drive, std::string_view name) {
  switch (drive) {
    case Transmissions::FWD:
      return IsFrontWheel(name);
    case Transmissions::RWD:
      return !IsFrontWheel(name);
    case Transmissions::AWD:
    case Transmissions::XWD:
      return true;
  }
  return true;
}

}  // namespace

void KorWheelSensor::SetWheel(platform::Object& car) {
  const auto* drivetrain = car.GetComponent<Drivetrain>();
  if (drivetrain && !Driven(drivetrain->transmission, WheelName)) {
    object().SetActive(false);
    return;
  }
  platform::Transform* found = car.transform().Find(WheelName);
  if (!found) return;
  platform::Transform& hub = *found;
  wheel = hub.object().GetComponent<Wheel>();
  if (wheel) wheel->onDyno = true;

  const glm::vec3 centre = hub.position();
  const float outwards = hub.localPosition().x < 0 ? -kBesideWheel : kBesideWheel;
  transform().SetPosition({centre.x + outwards, kUnitHeight, centre.z});

  // Everything the wheel carries comes off; the support takes its place on the hub.
  const std::vector<platform::Transform*> parts(hub.children().begin(), hub.children().end());
  for (platform::Transform* part : parts) part->object().SetActive(false);
  if (support) {
    support->transform().SetParent(&hub, false);
    support->transform().SetLocalPosition(glm::vec3(0));
  }
}

void KorWheelSensor::Update() {
  if (!wheel || !drum || drum_radius <= 0) return;
  // The drum's surface runs with the tyre's tread.
  const float degrees =
      wheel->angularVelocity * wheel->radius / drum_radius * kDegreesPerRadian * world().time().deltaTime;
  drum->SetLocalRotation(drum->localRotation() * platform::AngleAxis(degrees, {1, 0, 0}));
}

}  // namespace talvyn
