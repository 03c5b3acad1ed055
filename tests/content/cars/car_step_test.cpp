// A real car of the table, with its looks, gauges, lamps and sounds, runs its physics steps without a single
// heap allocation: the component steps and the physics engine's step as the world runs them.
#include <gtest/gtest.h>

#include <vector>

#include "car_world.h"
#include "platform/physics/physics.h"
#include "platform/scene/object.h"
#include "support/allocation_counter.h"
#include "vehicle/drivetrain/drivetrain.h"

namespace {

using car_test::CarWorld;

TEST(RealCarStep, AllocatesNothing) {
  for (const char* name : {"Vesta", "Kamaz", "ViruzovaziZ5"}) {
    CarWorld c(*talvyn::content::FindCarRow(name));
    c.Simulate(2);  // settled and idling
    c.drivetrain->automatic = true;
    c.driver->throttle = 1;
    c.driver->steer = 0.3f;
    c.Simulate(3);
    ASSERT_GT(c.ForwardSpeed(), 3) << name;
    c.driver->brake = 1;  // the lamps, the anti-lock brakes and the brake hiss work too
    c.Simulate(0.2f);
    const std::vector<platform::Component*> parts = c.car->GetComponentsInChildren<platform::Component>();
    platform::Physics& physics = c.world.physics();
    const std::size_t before = test_support::AllocationCount();
    for (int step = 0; step < 50; ++step) {
      for (platform::Component* part : parts) part->FixedUpdate();
      physics.Step(CarWorld::kStep);
      physics.DispatchEvents();
    }
    EXPECT_EQ(test_support::AllocationCount(), before) << name;
  }
}

}  // namespace
