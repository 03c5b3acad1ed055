#pragma once
// A car as the garage finds it: body, axles with four wheels carrying models, drivetrain, drag, dashboard,
// the player's controller with two headlights, sounds, an intake and a snorkel mount, and the "Upgradable"
// object that its parts hang under.

#include <string>

#include "core/game/game_scope.h"
#include "platform/scene/world.h"

namespace platform {
class Object;
class Rigidbody;
}  // namespace platform

namespace talvyn {
class AerodynamicResistance;
class AxisCarController;
class Axles;
class DashBoard;
class Drivetrain;
class KorCarDescription;
}  // namespace talvyn

namespace garage_test {

class GarageCar {
 public:
  static constexpr float kWheelRadius = 0.32f;  // m, the car's own wheels
  static constexpr float kTrack = 1.6f;         // m
  static constexpr float kWheelBase = 2.6f;     // m

  GarageCar();

  // A new part object under "Upgradable".
  platform::Object& AddPart(std::string name);
  void Frame();

  platform::World world{{.fixedDeltaTime = 0.02f}};
  talvyn::GameScope scope{world};
  platform::Object* car = nullptr;
  platform::Object* upgradable = nullptr;
  platform::Rigidbody* body = nullptr;
  talvyn::Axles* axles = nullptr;
  talvyn::Drivetrain* drivetrain = nullptr;
  talvyn::AerodynamicResistance* aero = nullptr;
  talvyn::DashBoard* dash = nullptr;
  talvyn::AxisCarController* controller = nullptr;
  talvyn::KorCarDescription* description = nullptr;
};

}  // namespace garage_test
