/*
 * Builds a world holding one car on flat asphalt and steps it under scripted inputs. The
 * constructor prepares the surfaces, wheel sets and ground, then instantiates a template whose
 * controller is the scripted driver, and keeps pointers to the car's components for the other
 * methods to read. A test sets the driver's fields, GetInput passes them on to the controller, and
 * Simulate runs the frames. The components belong to the car, so the pointers hold only while it
 * stands in the world.
 */
#include "car_world.h"

#include <cmath>

#include "content/cars/car_template.h"
#include "content/cars/wheel_set_content.h"
#include "content/game/surface_materials.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "vehicle/body/axles.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/wheel/wheel.h"

namespace car_test {

using namespace talvyn;

namespace {

// From the default start at z = -3500 this leaves 7500 m of road ahead and 500 m behind.
constexpr float kGroundHalfSize = 4000;  // m

void AddGround(platform::World& world) {
  platform::Object& ground = world.CreateObject("ground");
  auto& collider = ground.AddComponent<platform::MeshCollider>();
  const float s = kGroundHalfSize;
  // Both triangles are wound so that the cross product of their first two edges points along +y.
  // Swapping two indices of a triangle would turn its face down.
  collider.SetMesh({{-s, 0, -s}, {-s, 0, s}, {s, 0, -s}, {s, 0, s}}, {0, 1, 2, 2, 1, 3});  // faces up
  collider.SetSharedMaterial(world.resources().Load<platform::PhysicMaterial>(content::kAsphalt));
}

bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

void ScriptedDriver::GetInput(float& throttleInput, float& brakeInput, float& steerInput, float& handbrakeInput,
                              float& clutchInput, bool& startEngineInput, int& targetGear) {
  throttleInput = throttle;
  brakeInput = brake;
  steerInput = steer;
  handbrakeInput = handbrake;
  clutchInput = 0;
  startEngineInput = starter;
  // Gear 0 is a real choice, so only a negative value means no request. Handing back the present
  // gear then asks for no shift.
  targetGear = gear >= 0 ? gear : drivetrain->gear;
}

// The row is kept by reference and must outlive this object; pass a row of the table, not a
// temporary.
CarWorld::CarWorld(const content::CarRow& car_row, glm::vec3 at) : row(car_row), world({.fixedDeltaTime = kStep}) {
  // The surfaces are registered before the ground is laid, because AddGround loads its asphalt
  // from this world's resources.
  content::RegisterSurfaceMaterials(world);
  content::RegisterWheelSets(world);
  AddGround(world);
  world.CreateObject("GameControl");  // a level stands: the player's car takes its driver's input
  const std::string path = "Test/" + row.name;
  world.resources().AddTemplate(path, [this](platform::Object& root) {
    content::BuildCarTemplate(root, row, {.add_controller = [](platform::Object& r) -> AxisCarController& {
                                // The driver is added here in the controller's place, which is why
                                // the lookup of ScriptedDriver below finds it.
                                return r.AddComponent<ScriptedDriver>();
                              }});
  });
  car = world.Instantiate(path, at, glm::quat(1, 0, 0, 0));
  body = car->GetComponent<platform::Rigidbody>();
  drivetrain = car->GetComponent<Drivetrain>();
  axles = car->GetComponent<Axles>();
  driver = car->GetComponent<ScriptedDriver>();
}

void CarWorld::Simulate(float seconds) {
  SimulateUntil(seconds, [] { return false; });
}

glm::vec3 CarWorld::Position() const { return car->transform().position(); }
glm::vec3 CarWorld::Forward() const { return car->transform().rotation() * glm::vec3(0, 0, 1); }
glm::vec3 CarWorld::Up() const { return car->transform().rotation() * glm::vec3(0, 1, 0); }
// Negative when the car rolls backwards, and a sideways slide adds nothing; Speed counts motion in
// every direction and is never negative.
float CarWorld::ForwardSpeed() const { return glm::dot(body->velocity(), Forward()); }
float CarWorld::Speed() const { return glm::length(body->velocity()); }

bool CarWorld::AllWheelsOnGround() const {
  for (const auto& wheel : axles->allWheels) {
    if (!wheel->onGroundDown) return false;
  }
  return true;
}

bool CarWorld::Finite() const {
  bool finite = car_test::Finite(Position()) && car_test::Finite(body->velocity()) &&
                car_test::Finite(body->angularVelocity()) && std::isfinite(drivetrain->rpm) &&
                std::isfinite(drivetrain->differentialSpeed) && std::isfinite(drivetrain->clutch.GetClutchPosition());
  for (const auto& wheel : axles->allWheels) {
    finite = finite && std::isfinite(wheel->angularVelocity) && std::isfinite(wheel->compression) &&
             std::isfinite(wheel->normalForce);
  }
  return finite;
}

std::string CarWorld::Describe() const {
  const Drivetrain& dt = *drivetrain;
  // The "up" figure is 1 for a level car, 0 for one on its side and -1 for one on its roof.
  return fmt::format(
      "gear {} rpm {:.0f} clutch {:.2f} speed {:.2f} m/s up {:.2f} throttle {:.2f} automatic {} reverse {} engaging {}",
      dt.gear, dt.rpm, dt.clutch.GetClutchPosition(), ForwardSpeed(), Up().y, driver->throttle, dt.automatic,
      driver->reverse, dt.engaging);
}

}  // namespace car_test
