/*
 * Builds a world with a tilted ground and one car, then steps it in fixed frames. The constructor
 * registers a template that assembles body, axles and wheels and runs the caller's hooks, then
 * places the car from it and keeps pointers to its components. Those pointers refer to objects of
 * the world member, so they are of use only while the TestCar lives.
 */
#include "test_car.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/physics/primitive_colliders.h"
#include "vehicle/controller/axis_car_controller.h"

namespace vehicle_test {

using namespace talvyn;
using platform::Object;

namespace {

// 4000 m in 60 s allows about 66 m/s from the centre to the edge.
constexpr float kGroundHalfSize = 4000;  // m: room for a minute at top speed

platform::MeshCollider& AddGround(platform::World& world, float tilt) {
  Object& ground = world.CreateObject("ground");
  ground.transform().SetRotation(glm::angleAxis(glm::radians(tilt), glm::vec3(1, 0, 0)));
  auto& collider = ground.AddComponent<platform::MeshCollider>();
  const float s = kGroundHalfSize;
  // Clockwise seen from above: the faces look up.
  collider.SetMesh({{-s, 0, -s}, {-s, 0, s}, {s, 0, -s}, {s, 0, s}}, {0, 1, 2, 2, 1, 3});
  return collider;
}

}  // namespace

TestCar::TestCar(CarSetUp setUp) : world({.fixedDeltaTime = setUp.fixedStep}) {
  ground = &AddGround(world, setUp.groundTilt);
  // The builder captures setUp by reference, so it must not run after this constructor has
  // returned.
  world.resources().AddTemplate("Cars/Box", [&](Object& root) {
    root.SetLayer(kCarLayer);
    root.AddComponent<platform::BoxCollider>().SetSize(glm::vec3(1.6f, 0.4f, 4));
    root.AddComponent<platform::Rigidbody>().SetMass(setUp.mass);
    auto& carAxles = root.AddComponent<Axles>();
    auto& carDynamics = root.AddComponent<CarDynamics>();
    const char* names[] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
    for (int i = 0; i < 4; ++i) {
      Object& wheel = world.CreateObject(names[i], &root.transform());
      wheel.SetLayer(kCarLayer);
      // Even indices are left and the first two are front: index 0 sits at x = -0.8, z = 1.3. The
      // assignments to the axles below rely on this order.
      const float x = (i % 2 == 0 ? -0.5f : 0.5f) * kTrack;
      const float z = (i < 2 ? 0.5f : -0.5f) * kWheelBase;
      wheel.transform().SetLocalPosition(glm::vec3(x, -kWheelDrop, z));
      wheels[static_cast<std::size_t>(i)] = &wheel.AddComponent<Wheel>();
    }
    carAxles.frontAxle.leftWheel = wheels[0];
    carAxles.frontAxle.rightWheel = wheels[1];
    carAxles.rearAxle.leftWheel = wheels[2];
    carAxles.rearAxle.rightWheel = wheels[3];
    if (setUp.axles) setUp.axles(carAxles);
    if (setUp.root) setUp.root(root);
    // This has to follow the root hook, which may be what adds the player's controller.
    const bool playerControlled = root.GetComponent<AxisCarController>() != nullptr;
    carDynamics.controller =
        setUp.controller.value_or(playerControlled ? CarDynamics::Controller::axis : CarDynamics::Controller::external);
  });
  if (setUp.scene) setUp.scene(world);
  const glm::quat tilt = glm::angleAxis(glm::radians(setUp.groundTilt), glm::vec3(1, 0, 0));
  // The offset is turned with the ground, so the height is measured square to the slope and the
  // car starts parallel to it.
  car = world.Instantiate("Cars/Box", tilt * glm::vec3(0, setUp.height, 0), tilt);
  body = car->GetComponent<platform::Rigidbody>();
  dynamics = car->GetComponent<CarDynamics>();
  axles = car->GetComponent<Axles>();
}

void TestCar::Simulate(float seconds) {
  const float step = world.time().fixedDeltaTime;
  // Adding a half rounds to the nearest step, so a quotient of 49.999 gives 50 steps and not 49.
  const int steps = static_cast<int>(seconds / step + 0.5f);
  for (int i = 0; i < steps; ++i) world.RunFrame(step);
}

float TestCar::TotalNormalForce() const {
  float sum = 0;
  for (const Wheel* wheel : wheels) sum += wheel->normalForce;
  return sum;
}

}  // namespace vehicle_test
