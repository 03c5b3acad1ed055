/*
 * Tests what Raycast and RaycastAll report about a hit. One parameterised suite casts short rays
 * down onto flat grounds up to 8 km across, another casts at single shapes with answers worked out
 * by hand, and two plain tests cover what a ray skips and what a hit carries. Each test builds its
 * own PhysicsWorld and casts without simulating a frame, so colliders must be found as soon as
 * they are added or moved.
 */
#include <gtest/gtest.h>

#include "physics_world.h"

namespace {

using namespace platform;
using physics_test::PhysicsWorld;

constexpr float kMillimetre = 0.001f;
constexpr glm::vec3 kDown{0, -1, 0};

struct GroundCase {
  const char* name;
  bool mesh;   // else one box
  float yaw;   // degrees the ground is turned by
  float size;  // m across
};

class WheelRay : public testing::TestWithParam<GroundCase> {};

// A wheel's ground ray: half a metre down from a quarter metre above the ground, near the origin and far out.
TEST_P(WheelRay, LandsWithinAMillimetre) {
  const GroundCase& ground = GetParam();
  PhysicsWorld w;
  Collider* collider = nullptr;
  if (ground.mesh) {
    collider = &w.AddGround(glm::vec3(0), ground.size);
  } else {
    // Centred 5 m down and 10 m high, so the top face lies at y = 0 like the mesh.
    collider = &w.AddBox("ground", glm::vec3(0, -5, 0), glm::vec3(ground.size, 10, ground.size));
  }
  collider->transform().SetRotation(glm::angleAxis(glm::radians(ground.yaw), glm::vec3(0, 1, 0)));
  // The points below are at most 0.77 of this reach from the centre, inside the circle that fits
  // in the square, so turning the ground by any yaw keeps them above it.
  const float reach = ground.size / 2 * 0.95f;
  for (glm::vec2 at : {glm::vec2(0.3f, 0.7f), glm::vec2(-0.61f, 0.37f), glm::vec2(0.02f, -0.71f)}) {
    const glm::vec3 origin(at.x * reach, 0.25f, at.y * reach);
    RaycastHit hit;
    ASSERT_TRUE(w.physics().Raycast(origin, kDown, hit, 0.5f)) << origin.x << ", " << origin.z;
    EXPECT_NEAR(hit.distance, 0.25f, kMillimetre);
    EXPECT_NEAR(hit.point.y, 0, kMillimetre);
    EXPECT_NEAR(hit.normal.y, 1, 1e-5f);
    EXPECT_EQ(hit.collider.get(), collider);
    EXPECT_FALSE(w.physics().Raycast(origin, kDown, 0.2f));  // too short
  }
}

// The last argument names each case; gtest needs these names unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Grounds, WheelRay,
                         testing::Values(GroundCase{"Mesh4km", true, 0, 4000}, GroundCase{"Box4km", false, 0, 4000},
                                         GroundCase{"TurnedBox4km", false, 30, 4000},
                                         GroundCase{"Box20m", false, 0, 20}, GroundCase{"Mesh8km", true, 0, 8000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Raycast, SkipsWhatItStartsInTriggersAndBackFaces) {
  PhysicsWorld w;
  w.AddGround(glm::vec3(0), 100);
  w.AddBox("inside", glm::vec3(0, 2, 0), glm::vec3(2));
  w.AddBox("trigger", glm::vec3(0, 5, 0), glm::vec3(2)).SetIsTrigger(true);
  RaycastHit hit;
  // Starts at the centre of "inside", which spans y 1 to 3, so that box must not be reported.
  ASSERT_TRUE(w.physics().Raycast({0, 2, 0}, kDown, hit));
  EXPECT_EQ(hit.collider->object().name(), "ground");
  ASSERT_TRUE(w.physics().Raycast({0, 10, 0}, kDown, hit));
  EXPECT_EQ(hit.collider->object().name(), "inside");
  // The trigger's top at y = 6 is passed by; the box below it has its top at 3, and 10 - 3 = 7.
  EXPECT_NEAR(hit.distance, 7, kMillimetre);
  // The ray ends at y = 0.5, below the box's underside at 1, so the ground is all it could hit.
  EXPECT_FALSE(w.physics().Raycast({0, -1, 0}, {0, 1, 0}, 1.5f));  // the ground's back
}

TEST(Raycast, ReportsColliderBodySurfaceAndTriangle) {
  PhysicsWorld w;
  MeshCollider& ground = w.AddGround(glm::vec3(0), 40, 10);
  auto asphalt = std::make_shared<PhysicMaterial>(PhysicMaterial{.name = "asphalt"});
  ground.SetSharedMaterial(asphalt);
  Rigidbody& body = w.AddBody("body", glm::vec3(5, 3, 5));
  body.SetUseGravity(false);

  RaycastHit hit;
  // Cell (2, 1) of the 4 × 4 grid, its first triangle (the one at the cell's low x, low z corner).
  ASSERT_TRUE(w.physics().Raycast({2 * 10 - 20 + 1, 1, 1 * 10 - 20 + 1}, kDown, hit));
  // AddGround writes two triangles per cell, row by row along z, so this is index 12.
  EXPECT_EQ(hit.triangleIndex, 2 * (1 * 4 + 2));
  EXPECT_EQ(hit.material, asphalt);
  EXPECT_FALSE(hit.rigidbody);

  ASSERT_TRUE(w.physics().Raycast({5, 10, 5}, kDown, hit));
  EXPECT_EQ(hit.rigidbody.get(), &body);
  // Only a mesh has triangles to number; a box reports -1.
  EXPECT_EQ(hit.triangleIndex, -1);
  EXPECT_NEAR(hit.distance, 6.5f, kMillimetre);

  // It follows the body when the transform moves it.
  body.transform().SetPosition({-5, 3, -5});
  // 8 m down ends at y = 2, short of the ground, so a hit could only be the body at its old place.
  // No frame runs in between.
  EXPECT_FALSE(w.physics().Raycast({5, 10, 5}, kDown, 8));
  EXPECT_TRUE(w.physics().Raycast({-5, 10, -5}, kDown, 8));

  // This ray meets the ground at the middle of a cell, on the diagonal its two triangles share,
  // yet the ground must be listed once. The nearer hit comes first.
  const std::vector<RaycastHit> all = w.physics().RaycastAll({-5, 10, -5}, kDown);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].rigidbody.get(), &body);
  EXPECT_EQ(all[1].collider.get(), &ground);
}

// The origin is relative to the object's position, while direction and normal are in world axes.
struct ShapeCase {
  const char* name;
  std::function<Collider&(Object&)> make;
  glm::vec3 origin;
  glm::vec3 direction;
  float distance;  // < 0: no hit
  glm::vec3 normal;
};

class RayShapes : public testing::TestWithParam<ShapeCase> {};

TEST_P(RayShapes, HitExactly) {
  PhysicsWorld w;
  Object& object = w.world.CreateObject("shape");
  // Away from the world's origin, so that mixing up local and world coordinates would show.
  object.transform().SetPosition({100, 50, -20});
  GetParam().make(object);
  RaycastHit hit;
  const bool found = w.physics().Raycast(glm::vec3(100, 50, -20) + GetParam().origin, GetParam().direction, hit);
  ASSERT_EQ(found, GetParam().distance >= 0);
  if (!found) return;
  EXPECT_NEAR(hit.distance, GetParam().distance, 1e-4f);
  EXPECT_NEAR(glm::length(hit.normal - GetParam().normal), 0, 1e-4f);
}

Collider& Sphere(Object& o) {
  auto& sphere = o.AddComponent<SphereCollider>();
  sphere.SetRadius(2);
  sphere.SetCenter({0, 1, 0});
  return sphere;
}

// Half the height is 2 and the radius 0.5, so the cap centres sit at x = ±1.5 and the tips at ±2.
Collider& LyingCapsule(Object& o) {
  auto& capsule = o.AddComponent<CapsuleCollider>();
  capsule.SetRadius(0.5f);
  capsule.SetHeight(4);
  capsule.SetDirection(0);
  return capsule;
}

Collider& ScaledTurnedBox(Object& o) {
  o.transform().SetLocalScale({2, 1, 1});
  o.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  return o.AddComponent<BoxCollider>();  // 2 m along the object's x, which now points along world -z
}

// The round of the cap is met 0.3 m beyond its centre, where the surface is sqrt(0.25 - 0.09) =
// 0.4 high: distance 2.6, and normal (0.3, 0.4) / 0.5 = (0.6, 0.8). The sphere's top is at 1 + 2 =
// 3, so a ray at height 3.5 misses.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RayShapes,
    testing::Values(ShapeCase{"SphereTop", Sphere, {0, 10, 0}, {0, -1, 0}, 7, {0, 1, 0}},
                    ShapeCase{"SphereSide", Sphere, {5, 1, 0}, {-1, 0, 0}, 3, {1, 0, 0}},
                    ShapeCase{"SphereMissed", Sphere, {5, 3.5f, 0}, {-1, 0, 0}, -1, {}},
                    ShapeCase{"CapsuleSide", LyingCapsule, {1.2f, 3, 0}, {0, -1, 0}, 2.5f, {0, 1, 0}},
                    ShapeCase{"CapsuleCap", LyingCapsule, {6, 0, 0}, {-1, 0, 0}, 4, {1, 0, 0}},
                    ShapeCase{"CapsuleRoundOfCap",
                              LyingCapsule,
                              {1.5f + 0.3f, 3, 0},
                              {0, -1, 0},
                              3 - std::sqrt(0.25f - 0.09f),
                              {0.6f, 0.8f, 0}},
                    ShapeCase{"BoxAlongTurnedLongSide", ScaledTurnedBox, {0, 0, -5}, {0, 0, 1}, 4, {0, 0, -1}},
                    ShapeCase{"BoxAcross", ScaledTurnedBox, {5, 0, 0}, {-1, 0, 0}, 4.5f, {1, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
