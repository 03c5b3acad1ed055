#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/rotation.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "vehicle/effects/car_neon.h"
#include "vehicle/effects/car_shadow.h"

namespace {

using namespace talvyn;

constexpr float kFrame = 0.02f;  // s
constexpr int kCarLayer = 8;
constexpr int kDecalLayer = 9;  // the ground is on the default layer
constexpr float kSlopeDegrees = 20;
constexpr float kCarYaw = 30;   // degrees
constexpr float kLift = 0.03f;  // m, of a decal above the ground

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A car over a slope that rises along +z through the origin. The car's own body, on the car's layer, a box on
// the decals' layer and a layer-27 box stand between car and ground in the rays' way.
struct SlopeScene {
  SlopeScene() {
    auto& ground = world.CreateObject("ground");
    ground.transform().SetRotation(platform::AngleAxis(-kSlopeDegrees, {1, 0, 0}));
    auto& slab = ground.AddComponent<platform::BoxCollider>();  // its top face runs through the origin
    slab.SetSize({40, 1, 40});
    slab.SetCenter({0, -0.5f, 0});

    for (int layer : {27, kDecalLayer}) {
      auto& ignored = world.CreateObject("in the way");
      ignored.SetLayer(layer);
      ignored.transform().SetPosition({0, layer == 27 ? 2.5f : 3.0f, 3});
      ignored.AddComponent<platform::BoxCollider>().SetSize({4, 0.2f, 4});
    }

    car = &world.CreateObject("car");
    car->SetLayer(kCarLayer);
    car->transform().SetPositionAndRotation({0, 4, 3}, platform::AngleAxis(kCarYaw, {0, 1, 0}));
    car->AddComponent<platform::BoxCollider>().SetSize({1.8f, 1, 4});
    ao = &world.CreateObject("car_ao", &car->transform());
    ao->AddComponent<platform::MeshRenderer>();
    shadow = &AddDecal<CarShadow>("shadow");
    neon = &AddDecal<CarNeon>("neon");
    world.RunFrame(kFrame);
  }

  template <class T>
  T& AddDecal(const char* name) {
    auto& decal = world.CreateObject(name, &car->transform());
    decal.SetLayer(kDecalLayer);
    decal.transform().SetLocalPosition({0, -0.5f, 0});
    decal.AddComponent<platform::MeshRenderer>();
    return decal.AddComponent<T>();
  }

  // The slope's height at z, and its normal.
  static float GroundY(float z) { return z * std::tan(glm::radians(kSlopeDegrees)); }
  static glm::vec3 Normal() { return platform::AngleAxis(-kSlopeDegrees, {1, 0, 0}) * glm::vec3(0, 1, 0); }

  platform::World world;
  platform::Object* car = nullptr;
  platform::Object* ao = nullptr;
  CarShadow* shadow = nullptr;
  CarNeon* neon = nullptr;
};

bool Shown(const platform::Component& decal) { return decal.GetComponent<platform::MeshRenderer>()->enabled(); }

TEST(GroundDecals, ShadowAndGlowLieOnTheSlopeUnderTheCarPastItsOwnBody) {
  SlopeScene scene;
  for (float height : {4.0f, 50.0f}) {  // far above the road the rays still reach it
    scene.car->transform().SetPosition({0, height, 3});
    scene.world.RunFrame(kFrame);
    const glm::vec3 onGround{0, SlopeScene::GroundY(3) + kLift, 3};

    const platform::Transform& shadow = scene.shadow->transform();
    ExpectNear(shadow.position(), onGround);
    ExpectNear(shadow.up(), SlopeScene::Normal());
    // Turned by the car's heading: its forward, flattened, points where the car's does, give or take the
    // slight twist of tilting onto the slope.
    const glm::vec3 flatForward = glm::normalize(glm::vec3(shadow.forward().x, 0, shadow.forward().z));
    ExpectNear(flatForward, scene.car->transform().forward(), 0.05f);
    ExpectNear(scene.ao->transform().position(), shadow.position());
    ExpectNear(scene.ao->transform().up(), shadow.up());

    const platform::Transform& neon = scene.neon->transform();
    ExpectNear(neon.position(), onGround);
    ExpectNear(neon.forward(), scene.car->transform().forward());
    EXPECT_GT(glm::dot(neon.up(), SlopeScene::Normal()), 0.9f);
  }
}

TEST(GroundDecals, WithNoGroundBelowShadowDecalAndGlowHideUntilGroundReturns) {
  SlopeScene scene;
  scene.car->transform().SetPosition({500, 4, 3});
  scene.world.RunFrame(kFrame);
  EXPECT_FALSE(Shown(*scene.shadow));
  EXPECT_FALSE(scene.ao->GetComponent<platform::MeshRenderer>()->enabled());
  EXPECT_FALSE(Shown(*scene.neon));
  EXPECT_GT(glm::length(scene.shadow->transform().position()), 100.0f);  // not dropped at the world's origin

  scene.car->transform().SetPosition({0, 4, 3});
  scene.world.RunFrame(kFrame);
  EXPECT_TRUE(Shown(*scene.shadow));
  EXPECT_TRUE(scene.ao->GetComponent<platform::MeshRenderer>()->enabled());
  EXPECT_TRUE(Shown(*scene.neon));
}

TEST(GroundDecals, SunShadowFallsAlongTheSunAndAPlainShadowNeedsNoDecal) {
  platform::World world;
  auto& ground = world.CreateObject("ground").AddComponent<platform::BoxCollider>();
  ground.SetSize({40, 0.2f, 40});
  ground.SetCenter({0, -0.1f, 0});
  auto& sun = world.CreateObject("Sunlight");
  sun.transform().SetRotation(platform::LookRotation(glm::normalize(glm::vec3(0, -1, 1))));
  auto& car = world.CreateObject("car");
  car.SetLayer(kCarLayer);
  car.transform().SetPosition({0, 2, 0});
  auto& sunShadowObject = world.CreateObject("sun shadow", &car.transform());
  sunShadowObject.SetLayer(kDecalLayer);
  auto& sunShadow = sunShadowObject.AddComponent<CarSunShadow>();
  auto& plainObject = world.CreateObject("shadow", &car.transform());
  plainObject.SetLayer(kDecalLayer);
  auto& plain = plainObject.AddComponent<CarShadow>();
  world.RunFrame(kFrame);

  // From 2.5 m up, along the sun 45 degrees down: the ground 2.5 m further along z.
  ExpectNear(sunShadow.transform().position(), {0, kLift, 2.5f});
  EXPECT_EQ(plain.tr_ao, nullptr);
  ExpectNear(plain.transform().position(), {0, kLift, 0});
}

}  // namespace
