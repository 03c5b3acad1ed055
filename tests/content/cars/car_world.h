#pragma once
// One car of the cars table on a flat test ground 8 km across, driven by a scripted driver through the car
// controller's inputs, as the player's controls would.

#include <glm/glm.hpp>

#include <string>

#include "content/cars/car_rows.h"
#include "core/game/game_scope.h"
#include "platform/scene/world.h"
#include "vehicle/controller/axis_car_controller.h"

namespace platform {
class Rigidbody;
}

namespace talvyn {
class Axles;
class Drivetrain;
}  // namespace talvyn

namespace car_test {

// The player's controller with the driver's hands and feet scripted: the inputs it reads each frame.
class ScriptedDriver : public talvyn::AxisCarController {
 public:
  float throttle = 0, brake = 0, steer = 0, handbrake = 0;
  int gear = -1;  // a gear to select; -1 keeps the present one
  bool starter = false;

 protected:
  void GetInput(float& throttleInput, float& brakeInput, float& steerInput, float& handbrakeInput, float& clutchInput,
                bool& startEngineInput, int& targetGear) override;
};

class CarWorld {
 public:
  // The car stands at `at` (its frame's origin, on the road), facing +z.
  explicit CarWorld(const talvyn::content::CarRow& row, glm::vec3 at = {0, 0, -3500});

  void Simulate(float seconds);
  // Runs until `done` holds or `seconds` pass; false when they passed.
  template <class Done>
  bool SimulateUntil(float seconds, Done done) {
    const int steps = static_cast<int>(seconds / kStep + 0.5f);
    for (int i = 0; i < steps; ++i) {
      if (done()) return true;
      world.RunFrame(kStep);
    }
    return done();
  }

  glm::vec3 Position() const;
  glm::vec3 Forward() const;
  glm::vec3 Up() const;
  float ForwardSpeed() const;  // m/s along the car's nose
  float Speed() const;         // m/s
  bool AllWheelsOnGround() const;
  bool Finite() const;  // every figure of the body, engine and wheels
  // The car's state in a line, for a failure's message.
  std::string Describe() const;

  static constexpr float kStep = 0.02f;  // s

  const talvyn::content::CarRow& row;
  platform::World world;
  talvyn::GameScope scope{world};
  platform::Object* car = nullptr;
  platform::Rigidbody* body = nullptr;
  talvyn::Drivetrain* drivetrain = nullptr;
  talvyn::Axles* axles = nullptr;
  ScriptedDriver* driver = nullptr;
};

}  // namespace car_test
