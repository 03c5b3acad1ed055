// A foot under a driver on flat ground: the planted foot's slide moves the body back by the same amount,
// and a floor that moves carries the body along.

#include "vehicle/driver/foot.h"

#include <gtest/gtest.h>

#include "core/game/game_scope.h"
#include "core/helpers/t4.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/world.h"

namespace talvyn {
namespace {

constexpr float kFrame = 0.02f;  // s

struct RecordingDriver : platform::Component, FootCarrier {
  float FootStandHeight() const override { return 0.16f; }
  void MoveByFoot(glm::vec3 slide) override { moved += slide; }
  void RotateByFoot(glm::vec3 degrees) override { turned += degrees; }
  glm::vec3 moved{0}, turned{0};
};

struct NetworkedFloor : platform::Component, MovingNetworkedCar {
  glm::vec3 FrameDisplacement() const override { return {0, 0, 0.1f}; }
};

struct StandingDriver : ::testing::Test {
  StandingDriver() {
    world.physics().SetLayerName(10, "Terrain");
    constexpr float s = 50;  // m
    world.CreateObject("ground").AddComponent<platform::MeshCollider>().SetMesh(
        {{-s, 0, -s}, {-s, 0, s}, {s, 0, -s}, {s, 0, s}}, {0, 1, 2, 2, 1, 3});
    bone.SetLocalPosition({0.1f, 0.2f, 0});  // the sole 7 cm above the floor
    foot.isSupportFoot = true;
  }
  void Frame() { world.RunFrame(kFrame); }

  platform::World world;
  GameScope scope{world};
  platform::Object& body = world.CreateObject("racer");
  RecordingDriver& driver = body.AddComponent<RecordingDriver>();
  platform::Transform& bone = world.CreateObject("Foot.L", &body.transform()).transform();
  Foot& foot = bone.object().AddComponent<Foot>();
};

TEST_F(StandingDriver, ThePlantedFootsSlideUnderTheBodyIsHandedBackAsMovement) {
  Frame();
  EXPECT_TRUE(foot.on_ground);
  EXPECT_NEAR(foot.floorY, 0, 1e-4f);
  EXPECT_LT(glm::length(driver.moved), 1e-5f);  // it has not slid yet
  bone.SetLocalPosition({0.1f, 0.2f, -0.05f});  // the stride carries the foot 5 cm back
  bone.SetLocalRotation(glm::angleAxis(glm::radians(10.0f), glm::vec3(1, 0, 0)));  // and tips the toe 10 degrees
  Frame();
  EXPECT_NEAR(driver.moved.z, 0.05f, 1e-5f);
  EXPECT_NEAR(driver.moved.x, 0, 1e-5f);
  // The turn handed over is the change of the foot's forward axis, its height part only.
  EXPECT_NEAR(driver.turned.y, std::sin(glm::radians(10.0f)), 1e-5f);
  EXPECT_FLOAT_EQ(driver.turned.x, 0);
  EXPECT_FLOAT_EQ(driver.turned.z, 0);
}

TEST_F(StandingDriver, AFootTooHighAboveTheFloorOrNotSupportingMovesNothing) {
  Frame();
  bone.SetLocalPosition({0.1f, 0.3f, -0.05f});  // the sole 17 cm up: in the air
  Frame();
  EXPECT_FALSE(foot.on_ground);
  foot.isSupportFoot = false;
  bone.SetLocalPosition({0.1f, 0.2f, -0.1f});
  Frame();
  EXPECT_FALSE(foot.on_ground);
  EXPECT_LT(glm::length(driver.moved), 1e-5f);
  // Once it supports, the first frame hands over only its slide since the frame before.
  foot.isSupportFoot = true;
  bone.SetLocalPosition({0.1f, 0.2f, -0.12f});
  Frame();
  EXPECT_NEAR(driver.moved.z, 0.02f, 1e-5f);
}

TEST_F(StandingDriver, ACarThatDrivesAwayCarriesTheDriverStandingOnIt) {
  platform::Object& car = world.CreateObject("car");
  car.transform().SetPosition({0, 0.5f, 0});
  car.AddComponent<platform::BoxCollider>().SetSize({4, 1, 4});
  auto& rb = car.AddComponent<platform::Rigidbody>();
  rb.SetUseGravity(false);
  body.transform().SetPosition({0, 1, 0});  // the sole 7 cm above the roof
  Frame();
  rb.SetVelocity({3, 0, 0});
  for (int frame = 0; frame < 10; ++frame) Frame();
  EXPECT_NEAR(body.transform().position().x, 3 * 10 * kFrame, 1e-3f);
  EXPECT_FALSE(foot.onOtherNetPlayer);  // offline, another player's car is just a car
}

TEST_F(StandingDriver, OnlineAnotherPlayersCarMovesTheDriverByItsFrameDisplacement) {
  T4::SetOnline(true);
  platform::Object& car = world.CreateObject("car");
  car.transform().SetPosition({0, 0.5f, 0});
  car.AddComponent<platform::BoxCollider>().SetSize({4, 1, 4});
  car.AddComponent<NetworkedFloor>();
  body.transform().SetPosition({0, 1, 0});
  Frame();
  Frame();
  EXPECT_TRUE(foot.onOtherNetPlayer);
  EXPECT_NEAR(body.transform().position().z, 0.2f, 1e-4f);  // 0.1 m a frame
}

}  // namespace
}  // namespace talvyn
