#pragma once
// The box car with the saloon's drivetrain and the player's controller, in a scene with a level controller
// and the car camera, driven through the world's real input.

#include <functional>
#include <string>

#include "../support/test_car.h"
#include "platform/input/input.h"
#include "vehicle/camera/car_camera.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"

namespace vehicle_test {

struct PlayerCarSetUp {
  bool level = true;    // the scene has its "GameControl"; without it the car stands as in the garage
  bool remote = false;  // another player's copy
  talvyn::InputProfile profile = talvyn::InputProfile::kDesktop;
  // Adds to the car's root before it wakes, after the controller.
  std::function<void(platform::Object&)> root;
  std::function<void(platform::World&)> scene;
};

class PlayerCar {
 public:
  explicit PlayerCar(PlayerCarSetUp setUp = {});

  void Feed(platform::InputEvent event) { t.world.input().Feed(event); }
  void Press(const std::string& key) { Feed(platform::InputEvent::KeyDown(key)); }
  void Release(const std::string& key) { Feed(platform::InputEvent::KeyUp(key)); }
  // Runs whole frames of one physics step each.
  void Frames(int count = 1) { t.Simulate(static_cast<float>(count) * t.world.time().fixedDeltaTime); }
  void Seconds(float seconds) { t.Simulate(seconds); }
  float ForwardSpeed() const;  // m/s along the car

  TestCar t;
  talvyn::AxisCarController& ax;
  talvyn::Drivetrain& dt;
  talvyn::CarCamera* cam = nullptr;
};

}  // namespace vehicle_test
