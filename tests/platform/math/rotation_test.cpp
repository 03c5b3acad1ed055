#include "platform/math/rotation.h"

#include <gtest/gtest.h>

#include "platform/math/near.h"
#include "platform/math/vector.h"

namespace {

using math_test::Near;
using math_test::SameRotation;
using platform::kForward;
using platform::kRight;
using platform::kUp;

TEST(Rotation, AxesFollowTheLeftHandedConventions) {
  const float half = std::sqrt(0.5f);
  struct Case {
    glm::vec3 euler;
    glm::vec3 turned;
    glm::vec3 expected;
  } cases[] = {
      {{0, 90, 0}, kForward, kRight},            // positive yaw turns right
      {{45, 0, 0}, kForward, {0, -half, half}},  // positive pitch lowers the nose
      {{0, 0, 90}, kRight, kUp},                 // positive roll lifts the right side
      {{90, 90, 0}, kForward, -kUp},             // pitch before yaw: yaw no longer moves a nose pointing down
      {{0, 90, 90}, kUp, kForward},              // roll before yaw: up rolls to the left, then yaws to forward
      {{90, 0, 90}, kUp, -kRight},               // roll before pitch: up rolls to the left, where pitch leaves it
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(platform::Euler(c.euler) * c.turned, c.expected))
        << c.euler.x << " " << c.euler.y << " " << c.euler.z;
  }
  EXPECT_EQ(glm::cross(kRight, kUp), kForward);
}

TEST(Rotation, EulerAnglesReadBackInZeroTo360) {
  const glm::vec3 cases[][2] = {
      {{10, 20, 30}, {10, 20, 30}},
      {{-10, -20, -30}, {350, 340, 330}},
      {{80, 359, 181}, {80, 359, 181}},
      {{-89, 400, 0}, {271, 40, 0}},
      {{0, 0, 0}, {0, 0, 0}},
      {{120, 0, 0}, {60, 180, 180}},  // past the vertical: the same rotation, named the other way round
  };
  for (const auto& [given, read] : cases) {
    const glm::vec3 angles = platform::EulerAngles(platform::Euler(given));
    EXPECT_TRUE(Near(angles, read, 1e-2f)) << given.x << " " << given.y << " " << given.z;
    EXPECT_TRUE(SameRotation(platform::Euler(angles), platform::Euler(given)));
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(angles, glm::vec3(0))) &&
                glm::all(glm::lessThan(angles, glm::vec3(360))));
  }
}

TEST(Rotation, StraightUpOrDownPutsTheWholeTurnIntoYaw) {
  for (const float pitch : {90.0f, -90.0f}) {
    const glm::quat rotation = platform::Euler(pitch, 30, 20);
    const glm::vec3 angles = platform::EulerAngles(rotation);
    EXPECT_NEAR(angles.z, 0, 1e-3f);
    EXPECT_TRUE(SameRotation(platform::Euler(angles), rotation)) << pitch;
  }
}

TEST(Rotation, LookRotationPointsForwardAndKeepsUpInItsPlane) {
  const glm::vec3 forward = glm::normalize(glm::vec3(1, -2, 3));
  const glm::quat look = platform::LookRotation(forward * 5.0f, kUp);
  EXPECT_TRUE(Near(look * kForward, forward));
  const glm::vec3 up = look * kUp;
  EXPECT_NEAR(glm::dot(up, glm::cross(kUp, forward)), 0, 1e-5f);  // no sideways lean
  EXPECT_GT(up.y, 0);
  EXPECT_TRUE(Near(look * kRight, glm::normalize(glm::cross(kUp, forward))));

  EXPECT_TRUE(SameRotation(platform::LookRotation(glm::vec3(0)), glm::quat()));
  EXPECT_TRUE(Near(platform::LookRotation(kUp * 2.0f, kUp) * kForward, kUp));  // up along forward
}

TEST(Rotation, FromToTurnsOneDirectionOntoAnother) {
  const glm::vec3 normal = glm::normalize(glm::vec3(0.2f, 1, -0.3f));
  EXPECT_TRUE(Near(platform::FromToRotation(kUp, normal * 3.0f) * kUp, normal));
  EXPECT_TRUE(Near(platform::FromToRotation(kUp, -kUp) * kUp, -kUp));
  EXPECT_TRUE(SameRotation(platform::FromToRotation(kUp, kUp), glm::quat()));
  EXPECT_TRUE(SameRotation(platform::FromToRotation(glm::vec3(0), kUp), glm::quat()));
}

TEST(Rotation, BlendsClampAndTakeTheShorterWay) {
  const glm::quat a = platform::Euler(0, 0, 0);
  const glm::quat b = platform::Euler(0, 90, 0);
  for (auto blend : {&platform::Slerp, &platform::Nlerp}) {
    EXPECT_TRUE(SameRotation(blend(a, b, 2.0f), b));
    EXPECT_TRUE(SameRotation(blend(a, b, -1.0f), a));
    EXPECT_NEAR(platform::EulerAngles(blend(a, b, 0.5f)).y, 45, 1e-2f);
    // -b is the same rotation as b: the blend must not swing the long way round.
    EXPECT_NEAR(platform::EulerAngles(blend(a, -b, 0.5f)).y, 45, 1e-2f);
  }
  EXPECT_NEAR(platform::EulerAngles(platform::Slerp(a, b, 0.25f)).y, 22.5f, 1e-2f);
}

TEST(Rotation, AngleAxisAndPivot) {
  EXPECT_TRUE(Near(platform::AngleAxis(90, kUp * 4.0f) * kForward, kRight));
  EXPECT_TRUE(SameRotation(platform::AngleAxis(90, glm::vec3(0)), glm::quat()));
  const glm::vec3 pivot(10, 0, 10);
  EXPECT_TRUE(Near(platform::RotateAroundPivot(pivot + kForward, pivot, platform::Euler(0, 90, 0)), pivot + kRight));
}

}  // namespace
