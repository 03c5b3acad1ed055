#include "platform/animation/two_bone_ik.h"

#include <gtest/gtest.h>

namespace {

using platform::SolveTwoBone;
using platform::TwoBoneLimb;

// An arm along +x from the shoulder: 0.3 m upper arm, 0.25 m forearm, slightly bent down.
const TwoBoneLimb kArm{{0, 1.4f, 0}, {0.3f, 1.38f, 0}, {0.55f, 1.4f, 0}};
constexpr float kMillimetre = 1e-3f;  // m

void ExpectBonesKeepTheirLengths(const TwoBoneLimb& solved) {
  EXPECT_NEAR(glm::distance(solved.root, solved.middle), glm::distance(kArm.root, kArm.middle), 1e-4f);
  EXPECT_NEAR(glm::distance(solved.middle, solved.end), glm::distance(kArm.middle, kArm.end), 1e-4f);
}

TEST(TwoBoneIk, ReachesGoalsWithinReach) {
  const glm::vec3 goals[] = {{0.3f, 1.2f, 0.2f}, {0.1f, 1.5f, 0.3f}, {0.0f, 1.4f, 0.5f}, {-0.2f, 1.0f, 0.1f}};
  for (glm::vec3 goal : goals) {
    TwoBoneLimb solved = SolveTwoBone(kArm, goal, {0.3f, 0.9f, 0});
    EXPECT_LT(glm::distance(solved.end, goal), kMillimetre) << goal.x << " " << goal.y << " " << goal.z;
    EXPECT_EQ(solved.root, kArm.root);
    ExpectBonesKeepTheirLengths(solved);
  }
}

TEST(TwoBoneIk, HoldsTheLimbStraightTowardAGoalOutOfReach) {
  glm::vec3 goal{2, 1.4f, 2};
  TwoBoneLimb solved = SolveTwoBone(kArm, goal, {0.3f, 0.9f, 0});
  glm::vec3 toward = glm::normalize(goal - kArm.root);
  float reach = glm::distance(kArm.root, kArm.middle) + glm::distance(kArm.middle, kArm.end);
  EXPECT_LT(glm::distance(solved.end, kArm.root + toward * reach), kMillimetre);
  EXPECT_LT(glm::length(glm::cross(glm::normalize(solved.middle - kArm.root), toward)), 1e-3f);  // on the line
  ExpectBonesKeepTheirLengths(solved);
}

TEST(TwoBoneIk, BendsTheMiddleJointTowardTheHint) {
  glm::vec3 goal{0.4f, 1.4f, 0};  // closer than full reach, so the elbow must bend out of the line
  struct Case {
    glm::vec3 hint;
    glm::vec3 side;  // the direction the elbow should stand out in
  };
  const Case cases[] = {
      {{0.2f, 0.5f, 0}, {0, -1, 0}},   // elbow down
      {{0.2f, 2.5f, 0}, {0, 1, 0}},    // elbow up
      {{0.2f, 1.4f, -1}, {0, 0, -1}},  // elbow back
  };
  for (const Case& c : cases) {
    TwoBoneLimb solved = SolveTwoBone(kArm, goal, c.hint);
    EXPECT_LT(glm::distance(solved.end, goal), kMillimetre);
    glm::vec3 out = solved.middle - kArm.root;
    out.x = 0;  // only what stands out across the reach, which runs along x
    EXPECT_GT(glm::dot(glm::normalize(out), c.side), 0.99f) << c.hint.y << " " << c.hint.z;
  }
  // A hint on the reach line gives no side: the present bend (down) is kept.
  TwoBoneLimb kept = SolveTwoBone(kArm, goal, {1, 1.4f, 0});
  EXPECT_LT(kept.middle.y, 1.4f);
}

}  // namespace
