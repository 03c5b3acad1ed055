// The objects that keep with a camera, on small fixtures: one that stands where the camera is, a billboard
// that turns to it, and the wandering shake of a scene camera.
#include "world/cameras/camera_followers.h"

#include <gtest/gtest.h>

#include "platform/math/noise.h"
#include "platform/math/random.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "world/cameras/scene_fixtures.h"

namespace world_test {
namespace {

using namespace talvyn;
using platform::Object;

// How nearly `eye` looks straight at `target`: 1 when it does.
float Facing(const platform::Transform& eye, glm::vec3 target) {
  return glm::dot(eye.forward(), glm::normalize(target - eye.position()));
}

TEST(FollowCamera, StandsWhereTheCameraIsEveryFrameAndKeepsItsOwnTurn) {
  platform::World world;
  Object& cam = MainCamera(world, {4, 2, -7}).object();
  cam.transform().SetEulerAngles({20, 90, 0});
  Object& rain = world.CreateObject("rain");
  rain.transform().SetEulerAngles({0, 45, 0});
  rain.AddComponent<FollowCamera>();
  world.RunFrame(0.02f);
  EXPECT_EQ(rain.transform().position(), glm::vec3(4, 2, -7));
  cam.transform().SetPosition({-30, 5, 12});
  world.RunFrame(0.02f);
  EXPECT_EQ(rain.transform().position(), glm::vec3(-30, 5, 12));
  EXPECT_NEAR(rain.transform().eulerAngles().y, 45, 1e-3) << "the position only";
}

TEST(LookAtCamera, TurnsToTheCameraEveryFrameOrOnlyWhenItStarts) {
  platform::World world;
  Object& cam = MainCamera(world, {0, 3, -10}).object();
  Object& sign = world.CreateObject("sign");
  sign.AddComponent<LookAtCamera>();
  Object& poster = world.CreateObject("poster");
  poster.transform().SetPosition({6, 0, 0});
  poster.AddComponent<LookAtCamera>().lookOnlyOnAwake = true;
  // A camera of its own, not the main one.
  Object& other = world.CreateObject("other");
  other.AddComponent<platform::Camera>();
  other.transform().SetPosition({0, 0, 50});
  Object& board = world.CreateObject("board");
  board.AddComponent<LookAtCamera>().lookAtCamera = *other.GetComponent<platform::Camera>();

  world.RunFrame(0.02f);
  EXPECT_NEAR(Facing(sign.transform(), {0, 3, -10}), 1, 1e-5);
  EXPECT_NEAR(Facing(poster.transform(), {0, 3, -10}), 1, 1e-5);
  EXPECT_NEAR(Facing(board.transform(), {0, 0, 50}), 1, 1e-5);

  cam.transform().SetPosition({20, 3, 5});
  world.RunFrame(0.02f);
  EXPECT_NEAR(Facing(sign.transform(), {20, 3, 5}), 1, 1e-5) << "follows the camera round";
  EXPECT_NEAR(Facing(poster.transform(), {0, 3, -10}), 1, 1e-5) << "turned once, and left so";
}

TEST(Noise, DriftsAlongTheDiagonalAtItsSpeedFromARandomPlaceOfTheField) {
  platform::Random random(7);
  Noise noise(0.5f, random);
  EXPECT_GE(noise.seed.x, 0);
  EXPECT_LE(noise.seed.x, 1);
  EXPECT_NE(noise.seed.x, noise.seed.y) << "two draws";
  const glm::vec2 start = noise.seed;
  const float value = noise.Update(0.1f);
  EXPECT_NEAR(noise.seed.x, start.x + 0.05f, 1e-6);
  EXPECT_NEAR(noise.seed.y, start.y + 0.05f, 1e-6);
  EXPECT_FLOAT_EQ(value, 2 * platform::PerlinNoise(noise.seed.x, noise.seed.y) - 1);
}

TEST(CameraShake, WandersInItsOwnPlaneWithinBothRadiiOfWhereItStarted) {
  platform::World world;
  Object& cam = world.CreateObject("scene camera");
  cam.transform().SetPosition({10, 5, -3});
  auto& shake = cam.AddComponent<CameraShake>();
  glm::vec2 lowest(1e9f), highest(-1e9f);
  for (int frame = 0; frame < 600; ++frame) {
    world.RunFrame(1 / 30.f);
    const glm::vec3 offset = cam.transform().position() - glm::vec3(10, 5, -3);
    ASSERT_EQ(offset.z, 0) << "x and y only";
    lowest = glm::min(lowest, glm::vec2(offset));
    highest = glm::max(highest, glm::vec2(offset));
  }
  EXPECT_EQ(shake.initPos, glm::vec3(10, 5, -3));
  for (int axis : {0, 1}) {
    EXPECT_GE(lowest[axis], -3.5f);
    EXPECT_LE(highest[axis], 3.5f);
    // Twenty seconds take the slow sway over several noise cells: it goes well out from the middle.
    EXPECT_GT(highest[axis] - lowest[axis], 1) << axis;
  }

  // Without the wide sway and with a still small one, the camera stands at one place off its start.
  platform::World still;
  Object& fixed = still.CreateObject("fixed");
  auto& calm = fixed.AddComponent<CameraShake>();
  calm.bigRadius = 0;
  calm.smallSpeed = 0;
  still.RunFrame(0.1f);
  const glm::vec3 first = fixed.transform().position();
  for (int frame = 0; frame < 30; ++frame) still.RunFrame(0.1f);
  EXPECT_EQ(fixed.transform().position(), first);
  EXPECT_LE(glm::length(first), 0.5f * std::sqrt(2.f));
}

}  // namespace
}  // namespace world_test
