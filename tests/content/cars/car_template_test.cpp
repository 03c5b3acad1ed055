// Every car's template, as the game registers it: the object layout that the simulation, the camera, the
// garage and the cabin look for.

#include "content/cars/car_template.h"

#include <gtest/gtest.h>

#include "core/game/game_scope.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "vehicle/aero/aerodynamic_resistance.h"
#include "vehicle/body/axles.h"
#include "vehicle/body/car_dynamics.h"
#include "vehicle/body/physic_materials.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/gauges/dash_board.h"
#include "vehicle/parts/brake_lights.h"
#include "vehicle/parts/steering_wheel.h"
#include "vehicle/sound/sound_controller.h"

namespace talvyn::content {
namespace {

// One world serves every row. The templates are registered once, and each is then instantiated
// under its row's name, so a row without a template stops the test at the null check below.
TEST(CarTemplates, EveryCarStandsAsTheGameLooksForIt) {
  platform::World world;
  GameScope scope{world};
  RegisterCarTemplates(world);
  // Paths are looked up from the car's root, and a slash steps down a level: "Cameras/CarCam" must
  // be a child of "Cameras", not of the root. The check on them is an EXPECT, so one run reports
  // all the missing paths of a car.
  const char* const named_children[] = {
      "COG",
      "WheelFL",
      "WheelFR",
      "WheelRL",
      "WheelRR",
      "Cameras/CarCam",
      "CamP1",
      "CamP2",
      "CamP3",
      "CamPivot",
      "CamPivot/CamRotator",
      "Upgradable",
      "DashBoard",
      "Intake",
      "Engine",
      "Wheel",
      "Exhaust",
      "Xenon",
      "Gearbox",
      "Suspension",
      "Lightening",
      "Brakes",
      "Manifold",
      "Styling",
  };
  for (const CarRow& row : CarRows()) {
    SCOPED_TRACE(row.name);
    platform::Object* car = world.Instantiate(row.name, {0, 0, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_TRUE(car);
    EXPECT_EQ(car->name(), row.name);
    for (const char* path : named_children) EXPECT_TRUE(car->transform().Find(path)) << path;
    auto* body = car->GetComponent<platform::Rigidbody>();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->mass(), row.mass);
    EXPECT_TRUE(car->GetComponent<CarDynamics>());
    EXPECT_TRUE(car->GetComponent<AerodynamicResistance>());
    EXPECT_TRUE(car->GetComponent<PhysicMaterials>()->track);
    EXPECT_TRUE(car->GetComponent<SoundController>());
    EXPECT_TRUE(car->GetComponent<BrakeLights>()->brakeLights);
    EXPECT_TRUE(car->GetComponentInChildren<DashBoard>());
    EXPECT_TRUE(car->GetComponentInChildren<SteeringWheel>());
    auto* controller = car->GetComponent<AxisCarController>();
    ASSERT_TRUE(controller);
    EXPECT_FALSE(controller->Inside_meshes.empty());
    EXPECT_FALSE(controller->Outside_meshes.empty());
    auto* dt = car->GetComponent<Drivetrain>();
    ASSERT_TRUE(dt);
    EXPECT_FALSE(dt->automatic);
    // Stalling follows the engine's kind: an electric row must give false, any other row true.
    EXPECT_EQ(dt->canStall, !row.engine.electric);
    // The limit sits 50 below the curve's last point, so a curve ending at x = 6000 must give
    // 5950. The comparison is exact, with no tolerance.
    EXPECT_EQ(dt->maxRPM, row.engine.torque_curve.back().x - 50);
    const Axles& axles = *car->GetComponent<Axles>();
    // Two wheels to an axle: a row with two axles must give 4 wheels, one with three axles 6.
    EXPECT_EQ(axles.allWheels.size(), 2 * row.axles.size());
    for (const auto& wheel : axles.allWheels) {
      ASSERT_TRUE(wheel->model);
      EXPECT_NE(wheel->model->name(), "temp_model") << wheel->object().name() << " has a wheel model";
      EXPECT_EQ(wheel->radius, row.measures.wheel_radius);
    }
    // The car goes before the next one is instantiated at the same spot, so no two cars of the
    // table ever stand inside each other.
    world.DestroyImmediate(*car);
  }
}

// A plate shows its number: white ground and dark ink, not a blank panel.
bool Legible(const platform::Texture& picture) {
  // Channels run from 0 to 1, so a pixel's sum runs from 0 to 3. Plain white (3) sets only the
  // first flag, plain black (0) only the second and mid-grey (1.5) neither, so a panel of one
  // colour fails. One pixel of each sort is enough.
  bool white = false, ink = false;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const platform::Color c = picture.GetPixel(x, y);
      white = white || c.r + c.g + c.b > 2.5f;
      ink = ink || c.r + c.g + c.b < 0.5f;
    }
  }
  return white && ink;
}

TEST(CarTemplates, ThePlayersCarsWearALegibleNumberPlateOnEitherBumperFacingOut) {
  platform::World world;
  GameScope scope{world};
  RegisterCarTemplates(world);
  for (const char* name : {"Vesta", "Uaz", "Kamaz"}) {
    SCOPED_TRACE(name);
    platform::Object* car = world.Instantiate(name, {0, 0, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_TRUE(car);
    // The car stands unturned at the origin with its nose along +z, so the paint's largest z is
    // the front tip and its smallest the rear tip.
    const platform::Bounds body =
        car->transform().Find("Body/Paint")->object().GetComponent<platform::MeshRenderer>()->bounds();
    // The sign lets one inequality serve both ends: multiplied by it, a positive figure means away
    // from the car at the front and at the rear alike.
    for (auto [end, outwards] : {std::pair{"Front", 1.f}, std::pair{"Rear", -1.f}}) {
      const platform::Transform* plate = car->transform().Find(std::string("NumberPlates/") + end);
      ASSERT_TRUE(plate) << end;
      // The quads' fronts look along their -z.
      EXPECT_GT(plate->TransformDirection({0, 0, -1}).z * outwards, 0.99f) << end;
      const auto* number = plate->Find("number")->object().GetComponent<platform::MeshRenderer>();
      ASSERT_TRUE(number && number->sharedMaterial());
      const float tip = outwards > 0 ? body.max().z : body.min().z;
      // The plate's centre may lie at most 0.1 inside the tip. With a rear tip at -2.0, a centre
      // at -1.95 gives -0.05 and passes, while one at -1.8 gives -0.2 and fails.
      EXPECT_GT((number->bounds().center.z - tip) * outwards, -0.1f) << end << " stands at the car's end";
      auto picture = number->sharedMaterial()->GetTexture("_MainTex");
      ASSERT_TRUE(picture);
      EXPECT_TRUE(Legible(*picture)) << end;
    }
    world.DestroyImmediate(*car);
  }
}

}  // namespace
}  // namespace talvyn::content
