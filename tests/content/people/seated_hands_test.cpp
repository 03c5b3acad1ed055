// The hands of the driver in a real car of the table: on the rim at rest, following it to full lock.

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
  for (float steer : {0.0f, 1.0f, -1.0f}) {
    c.driver->steer = steer;
    c.Simulate(3);
    EXPECT_LT(glm::distance(hand("R"), h->rightIkTarget->position()), 0.02f) << steer << " " << h->steerangle;
    EXPECT_LT(glm::distance(hand("L"), h->leftIkTarget->position()), 0.02f) << steer << " " << h->steerangle;
  }
}

}  // namespace
}  // namespace talvyn::content
