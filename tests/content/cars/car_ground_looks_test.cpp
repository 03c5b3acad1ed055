// A real car's shadow, contact patch and underglow lie on the ground, not on the body: a car thrown into the
// air leaves them on the road below it.
#include <gtest/gtest.h>

#include "car_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace {

using car_test::CarWorld;

constexpr float kLift = 0.03f;    // m, of a decal above the ground
constexpr float kThrowSpeed = 8;  // m/s upward: about 2.8 m up half a second later

TEST(CarGroundLooks, StayOnTheRoadWhileTheCarIsInTheAir) {
  CarWorld c(*talvyn::content::FindCarRow("Vesta"));
  platform::Transform* neon = c.car->transform().Find("Neon");
  ASSERT_TRUE(neon);
  neon->object().SetActive(true);  // as a fitted glow part does
  c.Simulate(1);

  c.body->SetVelocity(c.body->velocity() + glm::vec3(0, kThrowSpeed, 0));
  c.Simulate(0.5f);
  ASSERT_GT(c.Position().y, 2);

  for (const char* name : {"Shadow", "car_ao", "Neon"}) {
    const platform::Transform* decal = c.car->transform().Find(name);
    ASSERT_TRUE(decal) << name;
    EXPECT_NEAR(decal->position().y, kLift, 0.01f) << name;
    EXPECT_NEAR(decal->position().x, c.Position().x, 0.05f) << name;
    EXPECT_NEAR(decal->position().z, c.Position().z, 0.05f) << name;
  }
}

}  // namespace
