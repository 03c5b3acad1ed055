// Driving the saloon with the mouse: the left button drives it off, the pointer's place across the screen
// steers, the right button brakes and the middle one pulls the handbrake.

#include "vehicle/controller/mouse_car_controller.h"

#include <gtest/gtest.h>

#include "../support/saloon_drivetrain.h"
#include "../support/test_car.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "vehicle/drivetrain/drivetrain.h"

namespace talvyn {
namespace {

using platform::InputEvent;
using platform::MouseButton;
using vehicle_test::TestCar;

// The middle of the screen is x = 640, so each side gives the pointer 640 pixels of steering
// travel.
constexpr glm::ivec2 kScreen{1280, 720};  // pixels

// The controller is looked up once t has built the whole car, and a short run follows so that the
// car has already been simulated when a test feeds its first input.
struct MouseDrivenCar {
  MouseDrivenCar()
      : t({.axles =
               [](Axles& axles) {
                 vehicle_test::AddSaloonDrivetrain(axles);
                 axles.frontAxle.maxSteeringAngle = 30;  // degrees
               },
           .controller = CarDynamics::Controller::mouse,
           .scene =
               [](platform::World& world) {
                 world.CreateObject("GameControl");
                 platform::Object& cam = world.CreateObject("Cam");
                 cam.SetTag("MainCamera");
                 cam.AddComponent<platform::Camera>().SetPixelSize(kScreen);
               }}) {
    mouse = t.car->GetComponent<MouseCarController>();
    t.Simulate(0.1f);
  }
  void Point(float x) { t.world.input().Feed(InputEvent::MouseMove({x, kScreen.y / 2.0f})); }
  // The event carries the pointer's present position, so pressing or releasing a button does not
  // also move the pointer and change the steering.
  void Button(MouseButton button, bool down) {
    const glm::vec2 at = t.world.input().mousePosition();
    t.world.input().Feed(down ? InputEvent::MouseDown(button, at) : InputEvent::MouseUp(button, at));
  }
  float ForwardSpeed() const { return glm::dot(t.body->velocity(), t.car->transform().forward()); }
  TestCar t;
  MouseCarController* mouse = nullptr;
};

TEST(MouseCarController, TheLeftButtonDrivesOffAndThePointerSteers) {
  MouseDrivenCar c;
  ASSERT_NE(c.mouse, nullptr);
  // x = 960 lies 320 pixels right of the middle, and 320 / 640 gives the steering input of 0.5
  // expected below.
  c.Point(kScreen.x * 0.75f);  // halfway to the right edge
  c.t.Simulate(0.1f);
  EXPECT_NEAR(c.mouse->steerInput, 0.5f, 1e-4f);
  EXPECT_EQ(c.mouse->throttleInput, 0);
  c.Point(kScreen.x / 2.0f);
  c.Button(MouseButton::kLeft, true);
  c.t.Simulate(3);
  EXPECT_EQ(c.mouse->throttleInput, 1);
  EXPECT_GT(c.ForwardSpeed(), 5.0f);
  const float yaw = c.t.car->transform().eulerAngles().y;
  c.Point(kScreen.x);  // hard right
  c.t.Simulate(1);
  // The remainder brings the difference into -180 to 180 degrees, so a turn from 350 to 10 counts
  // as 20 and not as -340.
  EXPECT_GT(std::remainder(c.t.car->transform().eulerAngles().y - yaw, 360.0f), 5.0f) << "turned right";
}

TEST(MouseCarController, TheRightButtonBrakesAndTheMiddleOnePullsTheHandbrake) {
  MouseDrivenCar c;
  c.Point(kScreen.x / 2.0f);
  c.Button(MouseButton::kLeft, true);
  c.t.Simulate(3);
  const float speed = c.ForwardSpeed();
  ASSERT_GT(speed, 5.0f);
  // The throttle is let go before the brakes go on, so the loss of speed is not fought by the
  // engine's drive.
  c.Button(MouseButton::kLeft, false);
  c.Button(MouseButton::kRight, true);
  c.Button(MouseButton::kMiddle, true);
  c.t.Simulate(0.5f);
  EXPECT_EQ(c.mouse->brakeInput, 1);
  EXPECT_EQ(c.mouse->handbrakeInput, 1);
  EXPECT_EQ(c.mouse->throttleInput, 0);
  // Losing more than 2 m/s in half a second means an average slowing of over 4 m/s², with both
  // brakes acting together.
  EXPECT_LT(c.ForwardSpeed(), speed - 2);
}

}  // namespace
}  // namespace talvyn
