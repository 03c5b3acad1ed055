#pragma once
// A small driving world for the chassis tests: flat ground of two triangles and a box car of 1200 kg on four
// wheels, with its body dynamics and axles, built from a template as a real car is.

#include <array>
#include <functional>
#include <optional>

#include "core/game/game_scope.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/world.h"
#include "vehicle/body/axles.h"
#include "vehicle/body/car_dynamics.h"
#include "vehicle/wheel/wheel.h"

namespace vehicle_test {

struct CarSetUp {
  float fixedStep = 0.02f;  // s
  float mass = 1200;        // kg
  float height = 0.7f;      // m, of the body's centre above the ground at the start
  float groundTilt = 0;     // degrees about the world x axis (the car faces up or down the slope)
  // Changes the axles (and so the wheels) before the car wakes.
  std::function<void(talvyn::Axles&)> axles;
  // Adds to the car's root before it wakes.
  std::function<void(platform::Object&)> root;
  // The body's choice of controller. Unset: "axis" for a car that carries the player's controller, otherwise
  // "external", so that the body adds none and the test's own driver keeps the pedals.
  std::optional<talvyn::CarDynamics::Controller> controller;
  // Adds to the scene before the car is placed.
  std::function<void(platform::World&)> scene;
};

class TestCar {
 public:
  static constexpr int kCarLayer = 8;
  static constexpr float kWheelBase = 2.6f;   // m
  static constexpr float kTrack = 1.6f;       // m
  static constexpr float kWheelDrop = 0.25f;  // m, of the wheel centres below the body's centre

  explicit TestCar(CarSetUp setUp = {});

  void Simulate(float seconds);
  float Gravity() { return -world.physics().gravity().y; }
  float TotalNormalForce() const;

  platform::World world;
  talvyn::GameScope scope{world};
  platform::MeshCollider* ground = nullptr;
  platform::Object* car = nullptr;
  platform::Rigidbody* body = nullptr;
  talvyn::CarDynamics* dynamics = nullptr;
  talvyn::Axles* axles = nullptr;
  std::array<talvyn::Wheel*, 4> wheels{};  // front left, front right, rear left, rear right
};

}  // namespace vehicle_test
