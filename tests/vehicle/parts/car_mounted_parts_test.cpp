// The small parts that sit on a car and follow it: the lamp glow, the air intake's water test, and the axle
// beam, drive shaft and spring that follow the wheels.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/physics/point_in_box.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/parts/axle_model.h"
#include "vehicle/parts/car_lamp.h"
#include "vehicle/parts/cardan_model.h"
#include "vehicle/parts/kor_intake.h"
#include "vehicle/parts/spring_model.h"

namespace talvyn {
namespace {

TEST(CarLamp, FadesOffItsAxisAndIsFullAgainBesideAndBehindIt) {
  struct Row {
    float angle, factor;
  };
  // The rows fit 1 - angle / 89 below 89 degrees: 44.5 gives 0.5 and 88 gives 1/89. At 89 the
  // factor jumps back to 1, so the rows for 88 and 89 pin both sides of that step.
  for (const Row& row : {Row{0, 1}, Row{44.5f, 0.5f}, Row{88, 1.0f / 89}, Row{89, 1}, Row{90, 1}, Row{180, 1}}) {
    EXPECT_NEAR(CarLamp::BrightnessFactor(row.angle), row.factor, 1e-5f) << row.angle;
  }
}

TEST(CarLamp, GlowsLessFarAwayAndStaysFiniteAtTheCamera) {
  // Both expectations fit the first two arguments multiplied together, times 5 over the distance:
  // 1 * 1.5 * 5 / 10 and 0.5 * 1.5 * 5 / 5 are each 0.75.
  EXPECT_FLOAT_EQ(CarLamp::FlareBrightness(1, 1.5f, 10), 0.75f);
  EXPECT_FLOAT_EQ(CarLamp::FlareBrightness(0.5f, 1.5f, 5), 0.75f);
  const float atCamera = CarLamp::FlareBrightness(1, 1.5f, 0);
  // Checked apart from the comparison below, which an infinite brightness would also pass.
  EXPECT_TRUE(std::isfinite(atCamera));
  EXPECT_GE(atCamera, CarLamp::FlareBrightness(1, 1.5f, 2));
}

TEST(PointInOABB, TurnedAndScaledBoxesWithTheirFacesOutside) {
  platform::World world;
  platform::Object& water = world.CreateObject("water");
  auto& box = water.AddComponent<platform::BoxCollider>();
  box.SetSize({2, 2, 2});
  // The centre is 1 m down and the half height 1 m, so the box reaches from y = -2 to y = 0 and
  // its top face lies exactly at the object's own height.
  box.SetCenter({0, -1, 0});
  water.transform().SetPosition({10, 0, 0});
  water.transform().SetLocalScale({5, 1, 1});
  water.transform().SetEulerAngles({0, 90, 0});  // the long side now runs along z
  // Scaled, the box is 10 m long, and the turn lays that length along z: it covers z from -5 to 5
  // but x only from 9 to 11. Without the turn x would run from 5 to 15, and the point at x = 14
  // below would be inside.
  EXPECT_TRUE(platform::PointInOABB({10, -1, 4.9f}, box));
  EXPECT_FALSE(platform::PointInOABB({14, -1, 0}, box));
  EXPECT_FALSE(platform::PointInOABB({10, 0, 0}, box)) << "the top face is outside";
  EXPECT_TRUE(platform::PointInOABB({10, -0.001f, 0}, box)) << "just below the top is inside";
}

// An intake on a car's root over `volumes` water boxes of 2 m side set 10 m apart along x.
struct IntakeScene {
  explicit IntakeScene(int volumes) {
    for (int i = 0; i < volumes; ++i) {
      platform::Object& water = world.CreateObject("lake");
      water.SetTag("water");
      water.AddComponent<platform::BoxCollider>().SetSize({2, 2, 2});
      water.transform().SetPosition({10.0f * static_cast<float>(i), 0, 0});
    }
    platform::Object& car = world.CreateObject("car");
    dt = &car.AddComponent<Drivetrain>();
    // A disabled drivetrain does not step; it is here to hold the in_water flag that FramesUntil
    // reads.
    dt->SetEnabled(false);
    intakePoint = &world.CreateObject("intake").transform();
    intakePoint->SetParent(&car.transform());
    intakePoint->SetPosition({0, 5, 0});
    // The intake comes after the water boxes because it looks for them early: with no volumes it
    // is already disabled before the first frame has run.
    intake = &intakePoint->object().AddComponent<KorIntake>();
  }
  // Frames until the drivetrain's flag reads `wanted`, or -1 within 20.
  int FramesUntil(bool wanted) {
    // The flag is read after each frame, so the smallest result is 1, even when it already had the
    // wanted value. A result of -1 also serves to show that the flag never changed.
    for (int frame = 1; frame <= 20; ++frame) {
      world.RunFrame(1.0f / 60);
      if (dt->in_water == wanted) return frame;
    }
    return -1;
  }
  platform::World world;
  Drivetrain* dt = nullptr;
  platform::Transform* intakePoint = nullptr;
  KorIntake* intake = nullptr;
};

TEST(KorIntake, TellsTheEngineOfWaterWithinTwoRoundsOfTheVolumes) {
  IntakeScene scene(3);
  EXPECT_EQ(scene.FramesUntil(true), -1) << "dry above the water";
  scene.intakePoint->SetPosition({20, 0, 0});  // into the last volume
  const int in = scene.FramesUntil(true);
  // The lower bound is what catches a timeout, since -1 would pass the upper one. Six frames are
  // two rounds of three volumes at one volume a frame.
  EXPECT_GE(in, 1);
  EXPECT_LE(in, 6);
  scene.intakePoint->SetPosition({20, 5, 0});
  const int out = scene.FramesUntil(false);
  EXPECT_GE(out, 1);
  EXPECT_LE(out, 6);
}

TEST(KorIntake, ASceneWithoutWaterSwitchesItOff) {
  IntakeScene scene(0);
  scene.intakePoint->SetPosition({0, 0, 0});
  // No frame has run yet, so the intake must have switched itself off while it was being added.
  EXPECT_FALSE(scene.intake->enabled());
  EXPECT_EQ(scene.FramesUntil(true), -1);
}

TEST(CardanModel, TurnsWithTheLargestSpeedByValue) {
  EXPECT_EQ(CardanModel::ShaftSpeed(3, 10, 7), 10);
  // The comparison keeps the sign: by magnitude the answer would be -30.
  EXPECT_EQ(CardanModel::ShaftSpeed(-30, -10, -20), -10) << "in reverse, the slowest backward speed";
}

// A mesh one metre along each axis on an object of its own.
platform::Object& Model(platform::World& world, const char* name) {
  platform::Object& model = world.CreateObject(name);
  model.AddComponent<platform::MeshRenderer>().sharedMesh = platform::Cube();
  return model;
}

TEST(AxleModel, SitsBetweenTheWheelsTiltsWithThemAndSpansThem) {
  platform::World world;
  platform::Object& car = world.CreateObject("car");
  platform::Transform& left = world.CreateObject("left").transform();
  platform::Transform& right = world.CreateObject("right").transform();
  left.SetParent(&car.transform());
  right.SetParent(&car.transform());
  left.SetPosition({-0.8f, 0.4f, 0});
  right.SetPosition({0.8f, 0.4f, 0});
  platform::Object& beam = Model(world, "beam");
  beam.transform().SetParent(&car.transform());
  auto& axle = beam.AddComponent<AxleModel>();
  axle.wheel1 = left;
  axle.wheel2 = right;
  world.RunFrame(1.0f / 60);
  // The wheels stand 1.6 m apart and the beam is expected 0.2 m shorter. Its mesh is 1 m wide, so
  // the x scale equals the length in metres.
  EXPECT_NEAR(axle.wheels_x_distance, 1.4f, 1e-5f);
  EXPECT_NEAR(beam.transform().localScale().x, 1.4f, 1e-5f);
  EXPECT_NEAR(glm::distance(beam.transform().position(), glm::vec3(0, 0.4f, 0)), 0, 1e-5f);
  left.SetPosition({-0.8f, 0.6f, 0});  // the left wheel rides up a bump
  world.RunFrame(1.0f / 60);
  const glm::vec3 along = beam.transform().right();
  // The absolute value accepts a beam pointing toward either wheel. The bump tilts the line
  // between the wheels by about 7 degrees, and a beam left level would give about 0.992, well
  // outside the tolerance.
  EXPECT_NEAR(std::fabs(glm::dot(glm::normalize(along), glm::normalize(glm::vec3(-1.6f, 0.2f, 0)))), 1, 1e-4f)
      << "the beam's x runs from wheel to wheel";
}

TEST(SpringModel, StandsOnItsLowerJointAndStretchesToTheUpperOne) {
  platform::World world;
  platform::Transform& down = world.CreateObject("down").transform();
  platform::Transform& up = world.CreateObject("up").transform();
  down.SetPosition({1, 0.2f, 0});
  up.SetPosition({1, 0.7f, 0});
  platform::Object& coil = Model(world, "spring");
  // The 1 m mesh scaled to 0.5 along z gives the default height expected below, so this scale has
  // to be set before the spring's first frame.
  coil.transform().SetLocalScale({0.2f, 0.2f, 0.5f});
  coil.transform().SetEulerAngles({-90, 0, 0});  // the coil's z stands up
  auto& spring = coil.AddComponent<SpringModel>();
  spring.jointDown = down;
  spring.jointUp = up;
  world.RunFrame(1.0f / 60);
  EXPECT_NEAR(spring.model_default_height, 0.5f, 1e-4f);
  // The z scale is the distance between the joints over the default height: 0.5 / 0.5 here, then
  // 0.25 / 0.5 once compressed. The second result holds only if the height is kept from the start
  // and not measured again from the rescaled coil.
  EXPECT_NEAR(coil.transform().localScale().z, 1, 1e-4f);
  up.SetPosition({1, 0.45f, 0});  // compressed to half
  world.RunFrame(1.0f / 60);
  EXPECT_NEAR(coil.transform().localScale().z, 0.5f, 1e-4f);
  EXPECT_EQ(coil.transform().localScale().x, 0.2f);
  // The test never places the coil itself, so this position comes from the spring.
  EXPECT_NEAR(glm::distance(coil.transform().position(), down.position()), 0, 1e-6f);
}

}  // namespace
}  // namespace talvyn
