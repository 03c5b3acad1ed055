// The desktop camera rig around the box car: the key "c" walks through its seven views and leaves the map
// alone, each view is framed to the car's size, the fixed views sit on the car's own points, and the driver's
// view sways when the car brakes.

#include "vehicle/camera/car_cameras.h"

#include <gtest/gtest.h>

#include "../support/test_car.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "vehicle/camera/car_cameras_controller.h"

namespace talvyn {
namespace {

using vehicle_test::TestCar;

// The box car (its body collider 1.6 × 0.4 × 4 m) with a seat for the driver's view, and the rig on a camera
// of its own.
struct Rig {
  Rig()
      : car({.root = [](platform::Object& root) {
          platform::Object& seat = root.world().CreateObject("Fixed_Camera_Driver_View", &root.transform());
          seat.transform().SetLocalPosition({-0.4f, 0.6f, 0.2f});
        }}) {
    platform::Object& cam = car.world.CreateObject("cam");
    cam.AddComponent<platform::Camera>();
    rig = &cam.AddComponent<CarCameras>();
    rig->target = car.car->transform();
    views = &cam.AddComponent<CarCamerasController>();
    car.Simulate(0.2f);
  }
  void PressC() {
    car.world.input().Feed(platform::InputEvent::KeyDown("c"));
    car.world.RunFrame(0.02f);
    car.world.input().Feed(platform::InputEvent::KeyUp("c"));
    car.world.RunFrame(0.02f);
  }
  TestCar car;
  CarCameras* rig = nullptr;
  CarCamerasController* views = nullptr;
};

TEST(CarCamerasController, TheKeyWalksThroughSevenViewsAndLeavesTheMapAlone) {
  Rig r;
  std::vector<int> seen;
  for (int press = 0; press < 8; ++press) {
    r.PressC();
    seen.push_back(r.views->i);
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 0, 1}));
  r.views->SetCamera(CarCamerasController::kMapView);
  r.PressC();
  EXPECT_EQ(r.views->i, CarCamerasController::kMapView);
  EXPECT_EQ(r.rig->mycamera, CarCameras::Cameras::Map);
}

TEST(CarCamerasController, ChaseViewsAreFramedToTheCarAndTheCameraSitsBehindIt) {
  Rig r;
  // The 4 m body, with a 0.5 m bar added by the template; the wheels carry no colliders.
  r.views->externalSizez = 0.5f;
  const float size = r.views->CarSize();
  EXPECT_FLOAT_EQ(size, 4.5f);
  r.views->SetCamera(0);
  EXPECT_FLOAT_EQ(r.rig->distance, 1.5f * size);
  EXPECT_FLOAT_EQ(r.rig->height, r.rig->distance / 2);
  EXPECT_FLOAT_EQ(r.rig->pitchAngle, -r.rig->height / 1.5f);
  r.car.Simulate(3);
  const glm::vec3 fromCar = r.rig->transform().position() - r.car.car->transform().position();
  EXPECT_LT(fromCar.z, -0.9f * r.rig->distance) << "behind the car, which faces +z";
  EXPECT_NEAR(fromCar.y, r.rig->height, 0.1f);
  r.views->SetCamera(5);
  r.car.Simulate(3);
  const glm::vec3 side = r.rig->transform().position() - r.car.car->transform().position();
  EXPECT_LT(side.x, -0.9f * r.rig->distance) << "a side view, 90 degrees round";
}

TEST(CarCamerasController, AMissingFixedPointKeepsThePreviousTargetAtNoDistance) {
  Rig r;
  r.views->SetCamera(2);
  r.views->SetCamera(3);  // the car has no "Fixed_Camera_1"
  EXPECT_EQ(r.rig->mycamera, CarCameras::Cameras::FixedTo);
  EXPECT_EQ(r.rig->target.get(), &r.car.car->transform());
  EXPECT_EQ(r.rig->distance, 0);
  EXPECT_EQ(r.rig->height, 0);
  r.car.Simulate(0.1f);
  EXPECT_NEAR(glm::distance(r.rig->transform().position(), r.car.car->transform().position()), 0, 1e-4f);
}

TEST(CarCameras, TheDriversViewSitsInTheSeatAndSwaysForwardUnderBraking) {
  Rig r;
  r.views->SetCamera(1);
  ASSERT_EQ(r.rig->target->object().name(), "Fixed_Camera_Driver_View");
  EXPECT_TRUE(r.rig->dampFixedCamera);
  r.car.Simulate(0.5f);
  const glm::vec3 seat = r.rig->target->position();
  EXPECT_LT(glm::distance(r.rig->transform().position(), seat), 0.25f);
  r.car.body->SetVelocity({0, 0, 20});
  r.car.world.RunFrame(0.02f);
  for (talvyn::Wheel* wheel : r.car.wheels) wheel->brake = 1;
  r.car.Simulate(0.3f);
  EXPECT_LT(r.rig->deltaMovement.z, 0) << "the car slows, so the camera is thrown the other way of its travel";
  EXPECT_GE(r.rig->deltaMovement.z, -0.2f);
  EXPECT_GT(r.rig->deltaPitchAngle, 0);
  EXPECT_LE(r.rig->deltaPitchAngle, 5);
}

}  // namespace
}  // namespace talvyn
