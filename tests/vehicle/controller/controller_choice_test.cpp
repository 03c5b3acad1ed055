// The body's choice of controller: which controller drives the car, and what the others do.

#include "vehicle/controller/controller_choice.h"

#include <gtest/gtest.h>

#include "../support/saloon_drivetrain.h"
#include "../support/test_car.h"
#include "platform/scene/object.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/controller/mouse_car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/parts/brake_lights.h"

namespace talvyn {
namespace {

using Controller = CarDynamics::Controller;
using vehicle_test::TestCar;

// Wakes after the body; counts its wakes.
struct WakeCounter : platform::Component {
  // Stays at 1 if adding a controller while the car wakes does not wake the components behind it
  // again.
  int wakes = 0;
  void Awake() override { ++wakes; }
};

struct ChosenCar {
  // Builds a car without an axis controller, with a mouse controller only on request, so the tests
  // can tell a controller that was added from one that was there.
  explicit ChosenCar(Controller choice, bool withMouse = false)
      : t({.root =
               [withMouse](platform::Object& root) {
                 vehicle_test::AddSaloonDrivetrain(*root.GetComponent<Axles>());
                 if (withMouse) root.AddComponent<MouseCarController>();
                 root.AddComponent<BrakeLights>();
                 root.AddComponent<WakeCounter>();
               },
           .controller = choice,
           .scene = [](platform::World& world) { world.CreateObject("GameControl"); }}) {
    // The choice is made as the car wakes, so a short run must come before the first check.
    t.Simulate(0.1f);
  }
  // Looked up on each call, because controllers can be added while the test runs; null means the
  // car has none.
  AxisCarController* axis() const { return t.car->GetComponent<AxisCarController>(); }
  MouseCarController* mouse() const { return t.car->GetComponent<MouseCarController>(); }
  TestCar t;
};

TEST(ControllerChoice, AxisAddsThePlayersControllerAndSwitchesTheMouseOff) {
  ChosenCar c(Controller::axis, /*withMouse=*/true);
  ASSERT_NE(c.axis(), nullptr) << "added to a car that had none";
  EXPECT_TRUE(c.axis()->enabled());
  EXPECT_FALSE(c.mouse()->enabled());
  // The body, its axis reference and the brake lights each keep their own reference, and all three
  // must name the same controller.
  EXPECT_EQ(c.t.dynamics->carController.get(), c.axis());
  EXPECT_EQ(c.t.dynamics->axisCarController.get(), c.axis());
  EXPECT_EQ(c.t.car->GetComponent<BrakeLights>()->carController.get(), c.axis());
  EXPECT_TRUE(c.axis()->smoothInput);
  EXPECT_EQ(c.t.car->GetComponent<WakeCounter>()->wakes, 1) << "adding it wakes nobody twice";
}

TEST(ControllerChoice, MouseAddsTheMouseControllerUnsmoothedAndSwitchesTheAxisOff) {
  ChosenCar c(Controller::axis);
  // Chosen by name on a running car that has no mouse controller yet, so it has to be added, set
  // up and connected on the spot.
  c.t.dynamics->SetController("mouse");
  ASSERT_NE(c.mouse(), nullptr);
  EXPECT_TRUE(c.mouse()->enabled());
  EXPECT_FALSE(c.mouse()->smoothInput);
  EXPECT_FALSE(c.axis()->enabled());
  EXPECT_EQ(c.t.dynamics->carController.get(), c.mouse());
  EXPECT_EQ(c.t.car->GetComponent<BrakeLights>()->carController.get(), c.mouse()) << "the lamps follow the brake";
  EXPECT_EQ(c.t.dynamics->controller, Controller::mouse);
  // Changing back must switch both controllers again, or two of them would drive the car at once.
  c.t.dynamics->SetController("axis");
  EXPECT_TRUE(c.axis()->enabled());
  EXPECT_FALSE(c.mouse()->enabled());
  c.t.dynamics->SetController("wheel");
  EXPECT_EQ(c.t.dynamics->controller, Controller::axis) << "an unknown name changes nothing";
}

TEST(ControllerChoice, MobileSwitchesBothOffAndKeepsTheActiveOne) {
  ChosenCar c(Controller::axis, /*withMouse=*/true);
  c.t.dynamics->SetController("mobile");
  EXPECT_FALSE(c.axis()->enabled());
  EXPECT_FALSE(c.mouse()->enabled());
  // The body still refers to the axis controller although it is switched off, so code that reads
  // carController does not meet a null.
  EXPECT_EQ(c.t.dynamics->carController.get(), c.axis());
}

TEST(ControllerChoice, ExternalLiftsTheThrottlesAndSwitchesTheControllersOff) {
  ChosenCar c(Controller::axis);
  Drivetrain& dt = *c.t.car->GetComponent<Drivetrain>();
  c.axis()->throttle_pedal = true;
  c.t.Simulate(0.5f);
  // The throttle has to be open first, otherwise the zeros below would prove nothing.
  ASSERT_GT(dt.throttle, 0.5f);
  c.t.dynamics->SetController("external");
  // Checked before any step runs, so SetController itself must have cleared the throttle.
  EXPECT_EQ(dt.throttle, 0);
  EXPECT_EQ(c.axis()->throttle, 0);
  EXPECT_FALSE(c.axis()->enabled());
  // The pedal flag is still set; the throttle stays at 0 because the disabled controller no longer
  // passes it on.
  c.t.Simulate(0.2f);
  EXPECT_EQ(dt.throttle, 0) << "nothing drives it any more";
}

}  // namespace
}  // namespace talvyn
