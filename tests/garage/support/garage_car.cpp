/*
 * Builds a small car in code for the garage tests and keeps pointers to its pieces. The
 * constructor registers BuildCar as the template "Cars/testcar", instantiates it, then looks up
 * the components that the tests read and change. BuildCar fills the root first, then hangs the
 * wheels, dashboard, lamps and mounts under it as child objects. The objects and components are
 * made in the world member, and the pointers kept beside it are plain ones, so they serve only
 * while the GarageCar lives.
 */
#include "garage_car.h"

#include "garage/wheels/kor_car_description.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/light.h"
#include "platform/scene/object.h"
#include "vehicle/aero/aerodynamic_resistance.h"
#include "vehicle/body/axles.h"
#include "vehicle/body/car_dynamics.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/gauges/dash_board.h"
#include "vehicle/sound/sound_controller.h"
#include "vehicle/wheel/wheel.h"

namespace garage_test {

using namespace talvyn;
using platform::Object;

namespace {

constexpr float kMass = 1250;  // kg

// The child gets its parent at creation and its position afterwards, so `at` is measured from the
// parent.
Object& Child(platform::World& world, Object& parent, const char* name, glm::vec3 at) {
  Object& child = world.CreateObject(name, &parent.transform());
  child.transform().SetLocalPosition(at);
  return child;
}

// Both lamps stand at the same place with the same colour; the intensity tells them apart, 1.2 for
// the one and 2.5 for the other.
platform::Transform& Lamp(platform::World& world, Object& root, const char* name, float intensity) {
  Object& lamp = Child(world, root, name, {0, 0.6f, 2.1f});
  auto& light = lamp.AddComponent<platform::Light>();
  light.intensity = intensity;
  light.color = {1, 0.9f, 0.7f, 1};
  return lamp.transform();
}

void BuildCar(platform::World& world, Object& root) {
  root.AddComponent<platform::BoxCollider>().SetSize(glm::vec3(1.7f, 0.5f, 4.2f));
  root.AddComponent<platform::Rigidbody>().SetMass(kMass);
  auto& axles = root.AddComponent<Axles>();
  root.AddComponent<CarDynamics>().controller = CarDynamics::Controller::axis;
  auto& drivetrain = root.AddComponent<Drivetrain>();
  drivetrain.perfomance = {{1000, 110}, {3000, 150}, {5000, 160}, {6500, 130}};
  drivetrain.maxRPM = 6500;  // the curve's last point
  drivetrain.turbo_spool_speed = 3;
  root.AddComponent<AerodynamicResistance>();
  root.AddComponent<SoundController>();
  auto& controller = root.AddComponent<AxisCarController>();
  auto& description = root.AddComponent<KorCarDescription>();
  description.car_name = "testcar";
  description.default_wheel_radius = GarageCar::kWheelRadius;
  description.default_wheels = "stock";
  description.mass = kMass;

  const char* names[] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
  // Kept in the order of the names, front left, front right, rear left, rear right, which the axle
  // assignments below rely on.
  Wheel* wheels[4];
  for (int i = 0; i < 4; ++i) {
    // Even indexes are on the left and the first two are in front. Wheel 0 stands at x -0.8, z 1.3
    // and wheel 3 at x 0.8, z -1.3.
    const float x = (i % 2 == 0 ? -0.5f : 0.5f) * GarageCar::kTrack;
    const float z = (i < 2 ? 0.5f : -0.5f) * GarageCar::kWheelBase;
    // The hub is one radius up, so the tyre's lowest point is at the root's own height.
    Object& wheel = Child(world, root, names[i], {x, GarageCar::kWheelRadius, z});
    wheels[i] = &wheel.AddComponent<Wheel>();
    wheels[i]->radius = GarageCar::kWheelRadius;
    // The sign is mirrored between the sides, so a change that treats left and right alike shows.
    wheels[i]->razval = i % 2 == 0 ? -1.5f : 1.5f;
    wheels[i]->down = 0.01f;
    wheels[i]->model = Child(world, wheel, "model", {0, 0, 0});
  }
  axles.frontAxle.leftWheel = wheels[0];
  axles.frontAxle.rightWheel = wheels[1];
  axles.rearAxle.leftWheel = wheels[2];
  axles.rearAxle.rightWheel = wheels[3];
  // Front and rear differ, so that a removal that gives the rear the front's values shows.
  axles.frontAxle.suspensionTravel = 0.18f;
  axles.frontAxle.suspensionRate = 32000;
  axles.rearAxle.suspensionTravel = 0.22f;
  axles.rearAxle.suspensionRate = 27000;
  // Set on the rear axle alone; the front one keeps the default of its class.
  axles.rearAxle.bumpRate = 3100;

  // The dashboard sits on a child object, which is why the constructor searches the children for
  // it and takes the other components from the root.
  Child(world, root, "DashBoard", {0, 0.9f, 0.5f}).AddComponent<DashBoard>();
  controller.Spotlight = Lamp(world, root, "Spotlight", 1.2f);
  controller.SpotlightFar = Lamp(world, root, "SpotlightFar", 2.5f);
  Child(world, root, "Intake", {0.5f, 0.8f, 1.6f});
  Child(world, root, "SnorkelIntake", {0.8f, 1.5f, 1.1f});
  Child(world, root, "Upgradable", {0, 0, 0});
}

}  // namespace

GarageCar::GarageCar() {
  // The builder captures this and runs when the template is instantiated, so it must be registered
  // before the next line and the GarageCar must stay where it is.
  world.resources().AddTemplate("Cars/testcar", [this](Object& root) { BuildCar(world, root); });
  car = world.Instantiate("Cars/testcar");
  // The object is made by BuildCar, so it can be found only after the car is instantiated.
  upgradable = world.Find("Upgradable");
  body = car->GetComponent<platform::Rigidbody>();
  axles = car->GetComponent<Axles>();
  drivetrain = car->GetComponent<Drivetrain>();
  aero = car->GetComponent<AerodynamicResistance>();
  dash = car->GetComponentInChildren<DashBoard>();
  controller = car->GetComponent<AxisCarController>();
  description = car->GetComponent<KorCarDescription>();
}

Object& GarageCar::AddPart(std::string name) { return world.CreateObject(std::move(name), &upgradable->transform()); }

// Advances the world by a frame as long as its fixed step, 0.02 s.
void GarageCar::Frame() { world.RunFrame(world.time().fixedDeltaTime); }

}  // namespace garage_test
