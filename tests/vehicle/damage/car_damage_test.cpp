// Body damage on the box car: a crash into a wall dents the nose and no further than the limit, a glancing
// touch leaves it whole, the dents stay until the car is repaired, and the repair brings the panels back
// gradually and the collider at once.

#include "vehicle/damage/car_damage.h"

#include <gtest/gtest.h>

#include "../support/test_car.h"
#include "platform/physics/collision.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

namespace talvyn {
namespace {

using vehicle_test::TestCar;

constexpr float kNose = 2;  // m ahead of the car's centre, where its 4 m box ends

// The car's nose panel: a grid of vertices 8 cm apart across the front of the box, on a child named "Body".
std::shared_ptr<platform::Mesh> NosePanel() {
  constexpr int kAcross = 21, kUp = 6;
  std::vector<glm::vec3> vertices;
  for (int y = 0; y < kUp; ++y) {
    for (int x = 0; x < kAcross; ++x) vertices.emplace_back(-0.8f + 0.08f * x, -0.2f + 0.08f * y, kNose);
  }
  std::vector<std::uint32_t> triangles;
  for (int y = 0; y + 1 < kUp; ++y) {
    for (int x = 0; x + 1 < kAcross; ++x) {
      const auto at = static_cast<std::uint32_t>(y * kAcross + x);
      triangles.insert(triangles.end(), {at, at + kAcross, at + 1, at + 1, at + kAcross, at + kAcross + 1});
    }
  }
  auto mesh = std::make_shared<platform::Mesh>();
  mesh->SetVertices(std::move(vertices));
  mesh->SetTriangles(std::move(triangles));
  return mesh;
}

struct DentableCar {
  DentableCar()
      : car({.root = [this](platform::Object& root) {
          platform::Object& body = root.world().CreateObject("Body", &root.transform());
          panel = &body.AddComponent<platform::MeshRenderer>();
          panel->sharedMesh = NosePanel();
          damage = &root.AddComponent<CarDamage>();
        }}) {
    car.Simulate(0.5f);  // settled on its wheels
    whole = panel->sharedMesh->vertices();
  }
  // The largest distance of a panel vertex from where it was whole, m.
  float DeepestDent() const {
    float deepest = 0;
    const auto& now = panel->sharedMesh->vertices();
    for (std::size_t v = 0; v < now.size(); ++v) deepest = std::max(deepest, glm::distance(now[v], whole[v]));
    return deepest;
  }
  void CrashIntoWall(float speed) {
    platform::Object& wall = car.world.CreateObject("wall");
    wall.AddComponent<platform::BoxCollider>().SetSize({20, 4, 1});
    wall.transform().SetPosition(car.car->transform().position() + glm::vec3(0, 0, kNose + 1.5f));
    car.body->SetVelocity({0, 0, speed});
    car.Simulate(0.5f);
  }
  platform::MeshRenderer* panel = nullptr;
  CarDamage* damage = nullptr;
  TestCar car;
  std::vector<glm::vec3> whole;
};

TEST(CarDamage, ACrashDentsTheNoseWithinTheLimitAndTheDentsStayWithoutRepair) {
  DentableCar c;
  c.damage->maxDeform = 0.05f;
  EXPECT_NE(c.panel->sharedMesh, nullptr);
  c.CrashIntoWall(20);
  EXPECT_FALSE(c.damage->sleep);
  const float dent = c.DeepestDent();
  EXPECT_GT(dent, 0.01f);
  EXPECT_LE(dent, 0.05f + 1e-5f);
  c.car.Simulate(2);
  EXPECT_FLOAT_EQ(c.DeepestDent(), dent) << "no repair, no change";
}

TEST(CarDamage, RepairBringsThePanelsBackGraduallyAndThenSleeps) {
  DentableCar c;
  c.CrashIntoWall(20);
  const float dent = c.DeepestDent();
  ASSERT_GT(dent, 0.01f);
  c.damage->repair = true;
  c.car.Simulate(0.1f);
  EXPECT_LT(c.DeepestDent(), dent);
  EXPECT_GT(c.DeepestDent(), 0.002f) << "not at once";
  c.car.Simulate(5);
  EXPECT_LE(c.DeepestDent(), 0.002f);
  EXPECT_TRUE(c.damage->sleep);
  EXPECT_FALSE(c.damage->repair);
}

// A hit handed straight to the damage, as the physics would: one contact at the middle of the nose.
platform::Collision Hit(glm::vec3 relativeVelocity, const platform::ContactPoint& point) {
  platform::Collision collision;
  collision.contacts = std::span<const platform::ContactPoint>(&point, 1);
  collision.relativeVelocity = relativeVelocity;
  return collision;
}

TEST(CarDamage, AGlancingTouchLeavesTheBodyWhole) {
  DentableCar c;
  const glm::vec3 nose = c.car.car->transform().TransformPoint({0, 0, kNose});
  const platform::ContactPoint point{.point = nose, .normal = {0, 0, -1}};
  // 30 m/s along the wall but only 4 m/s into it.
  c.damage->OnCollisionEnter(Hit({30, 0, -4}, point));
  EXPECT_TRUE(c.damage->sleep);
  EXPECT_EQ(c.DeepestDent(), 0);
}

TEST(CarDamage, TheColliderFollowsTheDentAndComesBackWholeAtOnce) {
  DentableCar c;
  platform::Object& hull = c.car.world.CreateObject("hull", &c.car.car->transform());
  hull.SetLayer(TestCar::kCarLayer);
  auto& collider = hull.AddComponent<platform::MeshCollider>();
  collider.SetMesh(c.panel->sharedMesh->vertices(), c.panel->sharedMesh->triangles());
  c.damage->meshCollider = collider;
  c.damage->colliderVerts = c.whole;
  const glm::vec3 nose = c.car.car->transform().TransformPoint({0, 0, kNose});
  const platform::ContactPoint point{.point = nose, .normal = {0, 0, -1}};
  c.damage->OnCollisionEnter(Hit({0, 0, -20}, point));
  float colliderDent = 0;
  for (std::size_t v = 0; v < c.whole.size(); ++v) {
    colliderDent = std::max(colliderDent, glm::distance(collider.vertices()[v], c.whole[v]));
  }
  EXPECT_GT(colliderDent, 0.01f);
  c.damage->repair = true;
  c.car.world.RunFrame(0.02f);
  for (std::size_t v = 0; v < c.whole.size(); ++v) EXPECT_EQ(collider.vertices()[v], c.whole[v]);
  EXPECT_GT(c.DeepestDent(), 0.002f) << "the panel itself is still on its way back";
}

}  // namespace
}  // namespace talvyn
