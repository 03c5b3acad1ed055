// The whole car's physics step, with the player's controller, the drivetrain and the small parts, allocates
// nothing once the car runs.

#include <gtest/gtest.h>

#include <vector>

#include "../controller/player_car.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"
#include "platform/scene/object.h"
#include "support/allocation_counter.h"
#include "vehicle/parts/arcader.h"
#include "vehicle/parts/blob_shadow_controller.h"
#include "vehicle/parts/brake_lights.h"
#include "vehicle/parts/fuel_tank.h"
#include "vehicle/parts/steering_wheel.h"

namespace talvyn {
namespace {

void AddSmallParts(platform::Object& root) {
  platform::World& world = root.world();
  platform::Object& tank = world.CreateObject("tank", &root.transform());
  tank.transform().SetLocalPosition(glm::vec3(0, -0.3f, -1.2f));
  tank.AddComponent<FuelTank>();
  root.AddComponent<BrakeLights>().brakeLights =
      std::make_shared<platform::Material>(platform::Shader::FromSource("lamp", "//! property _Intensity float 0\n"));
  world.CreateObject("steering_wheel", &root.transform()).AddComponent<SteeringWheel>().maxSteeringAngle = 90;
  world.CreateObject("shadow", &root.transform()).AddComponent<BlobShadowController>();
  root.AddComponent<Arcader>().minVelocity = 5;  // the aids act from walking pace
}

TEST(WholeCarStep, AllocatesNothing) {
  vehicle_test::PlayerCar c({.root = AddSmallParts});
  c.ax.throttle_pedal = true;
  c.ax.steerMode = AxisCarController::SteerMode::smRule;
  c.ax.si = 0.3f;
  c.Seconds(3);
  ASSERT_GT(c.ForwardSpeed(), 5);
  c.ax.brake_pedal = true;  // the lamps light, the anti-lock and the arcade aids work
  // Every component of the car, its steps and frames as the world runs them (the world's own frame and the
  // physics engine are the platform's).
  const std::vector<platform::Component*> parts = c.t.car->GetComponentsInChildren<platform::Component>();
  ASSERT_GE(parts.size(), 12u);
  const std::size_t before = test_support::AllocationCount();
  for (int frame = 0; frame < 50; ++frame) {
    for (platform::Component* part : parts) part->FixedUpdate();
    for (platform::Component* part : parts) part->Update();
    for (platform::Component* part : parts) part->LateUpdate();
  }
  EXPECT_EQ(test_support::AllocationCount(), before);
  EXPECT_GT(c.t.car->GetComponent<BrakeLights>()->intensityValue, 0.5f);
}

// The same car in the whole world's frames, the physics engine's step and the scene's bookkeeping included.
TEST(WholeCarStep, WorldFramesAllocateNothing) {
  vehicle_test::PlayerCar c({.root = AddSmallParts});
  c.ax.throttle_pedal = true;
  c.ax.steerMode = AxisCarController::SteerMode::smRule;
  c.ax.si = 0.3f;
  c.Seconds(3);
  c.ax.brake_pedal = true;
  c.Seconds(0.5f);  // the brakes' first frames settle what they keep
  const std::size_t before = test_support::AllocationCount();
  c.Seconds(1);
  EXPECT_EQ(test_support::AllocationCount(), before);
}

}  // namespace
}  // namespace talvyn
