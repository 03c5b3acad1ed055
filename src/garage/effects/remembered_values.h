#pragma once
// What a car has before any part acts on it, taken when its parts are first fitted, so that removing a part
// that replaces values outright can give the car its own values back.

#include <glm/glm.hpp>

#include <optional>
#include <vector>

#include "platform/math/color.h"
#include "platform/scene/handle.h"

namespace platform {
class Object;
class Transform;
}  // namespace platform

namespace talvyn {

struct Axle;
class DashBoard;
class Wheel;

// The six spring and damper values of an axle.
struct AxleSuspension {
  float suspensionTravel = 0, suspensionRate = 0, bumpRate = 0, reboundRate = 0;
  float fastBumpFactor = 0, fastReboundFactor = 0;

  static AxleSuspension Of(const Axle& axle);
  void ApplyTo(Axle& axle) const;
};

struct LampSetting {
  float intensity = 1;
  platform::Color color{1, 1, 1, 1};
};

struct RememberedValues {
  // Reads them off `car` (the car's root).
  void Remember(platform::Object& car);

  platform::Handle<DashBoard> dashBoard;  // of the car's child "DashBoard"
  AxleSuspension frontAxle, rearAxle;
  std::vector<AxleSuspension> otherAxles;
  struct WheelCamber {
    platform::Handle<Wheel> wheel;
    float razval = 0;  // degrees
    float down = 0;    // m
  };
  std::vector<WheelCamber> wheels;
  std::optional<glm::vec3> intakePosition;  // local position of the car's child "Intake"
  std::optional<LampSetting> nearBeam, farBeam;
  // The player controller's exhaust volumes, outside and inside the car.
  float mufflerOutside = 1, mufflerInside = 0.5f;
};

// The car's descendant of that name, or null.
platform::Object* FindCarChild(platform::Object& car, std::string_view name);

}  // namespace talvyn
