// The hands of the driver in a real car of the table: on the rim at rest, following it to full lock, and
// back on their rest grips, arms uncrossed, once the wheel is let go.

#include "content/people/seated_hands.h"

#include <gtest/gtest.h>

#include "../cars/car_world.h"
#include "platform/scene/transform.h"
#include "vehicle/driver/hands.h"

namespace talvyn::content {
namespace {

TEST(SeatedHands, TheHandsHoldTheRimAndFollowTheWheelToFullLock) {
  car_test::CarWorld c(CarRows().front());
  c.driver->RefreshHands(true);
  platform::Transform& avatar = *c.driver->Hands;
  auto* h = avatar.object().GetComponent<hands>();
  ASSERT_TRUE(h);
  ASSERT_TRUE(h->wheel);
  auto hand = [&avatar](const char* side) {
    const std::string s = side;
    return avatar.Find("Arm." + s + "/Forearm." + s + "/Hand." + s)->position();
  };
  auto elbow = [&avatar](const char* side) {
    const std::string s = side;
    return avatar.Find("Arm." + s + "/Forearm." + s)->position();
  };
  c.Simulate(1);
  const glm::vec3 rest_right = elbow("R"), rest_left = elbow("L");
  constexpr float kWheelBack = 8;  // s for the wheel model to ease back from full lock
  for (float steer : {0.0f, 1.0f, 0.0f, -1.0f, 0.0f}) {
    c.driver->steer = steer;
    c.Simulate(steer == 0 ? kWheelBack : 3);
    EXPECT_LT(glm::distance(hand("R"), h->rightIkTarget->position()), 0.02f) << steer << " " << h->steerangle;
    EXPECT_LT(glm::distance(hand("L"), h->leftIkTarget->position()), 0.02f) << steer << " " << h->steerangle;
    if (steer != 0) continue;
    EXPECT_LT(glm::distance(elbow("R"), rest_right), 0.01f) << "after " << h->steerangle;
    EXPECT_LT(glm::distance(elbow("L"), rest_left), 0.01f) << "after " << h->steerangle;
  }
}

}  // namespace
}  // namespace talvyn::content
