#pragma once
// The axles of a car and the wheel lists derived from them.

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "vehicle/body/car_dynamics.h"
#include "vehicle/wheel/wheel.h"

namespace talvyn {

struct Axle {
  platform::Handle<Wheel> leftWheel;
  platform::Handle<Wheel> rightWheel;
  std::vector<platform::Handle<Wheel>> wheels;  // built by Axles::SetWheels
  bool powered = false;
  float suspensionTravel = 0.2f;  // m
  float suspensionRate = 20000;   // N/m
  float bumpRate = 4000;          // N·s/m
  float reboundRate = 4000;       // N·s/m
  float fastBumpFactor = 0.3f;
  float fastReboundFactor = 0.3f;
  float antiRollBarRate = 10000;      // N/m
  float brakeFrictionTorque = 1500;   // N·m
  float handbrakeFrictionTorque = 0;  // N·m
  float maxSteeringAngle = 0;         // degrees
  float forwardGripFactor = 1;
  float sidewaysGripFactor = 1;
  float camber = 0;  // degrees, −10 … 10
  float deltaCamber = 0;
  float oldCamber = 0;
  CarDynamics::Tires tires = CarDynamics::Tires::competition_front;
  float tiresPressure = 200;         // kPa
  float optimalTiresPressure = 200;  // kPa
};

class Axles : public platform::Component {
 public:
  static constexpr int kExecutionOrder = -60;  // wakes before the car controller and the rest (see CarDynamics)

  void Awake() override { SetWheels(); }
  void Start() override { CheckWheels(); }

  void SetWheels();
  void CheckWheels() const;

  std::vector<platform::Handle<Wheel>> otherWheels;
  std::vector<platform::Handle<Wheel>> allWheels;
  Axle frontAxle;
  Axle rearAxle;
  std::vector<Axle> otherAxles;
};

}  // namespace talvyn
