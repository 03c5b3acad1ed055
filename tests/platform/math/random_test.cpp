#include "platform/math/random.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/math/near.h"

namespace {

TEST(Random, OneSeedGivesOneSequence) {
  platform::Random a(42), b(7);
  b.Seed(42);
  for (int i = 0; i < 100; ++i) {
    ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
    ASSERT_EQ(a.Value(), b.Value());
    ASSERT_EQ(a.OnUnitSphere(), b.OnUnitSphere());
  }
  // The sequence itself is part of the game: the same seed must draw the same on every machine and build.
  platform::Random fixed(7);
  const int first[] = {fixed.Range(0, 1000), fixed.Range(0, 1000), fixed.Range(0, 1000)};
  EXPECT_EQ(first[0], 994);
  EXPECT_EQ(first[1], 674);
  EXPECT_EQ(first[2], 638);
  EXPECT_FLOAT_EQ(fixed.Value(), 0.981097758f);
}

TEST(Random, WholeRangesExcludeTheirUpperEnd) {
  platform::Random random(3);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(random.Range(-2, 3));
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 1), 5);
  for (int i = 0; i < 1000; ++i) {
    const float f = random.Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
}

TEST(Random, DirectionsAreUnitLengthAndSpreadEvenly) {
  platform::Random random(11);
  glm::vec3 sum(0);
  int above = 0;
  constexpr int kDraws = 4000;
  for (int i = 0; i < kDraws; ++i) {
    const glm::vec3 d = random.OnUnitSphere();
    ASSERT_NEAR(glm::length(d), 1, 1e-5f);
    sum += d;
    above += d.y > 0.5f;  // a cap holding a quarter of the sphere's surface
  }
  EXPECT_TRUE(math_test::Near(sum / float(kDraws), glm::vec3(0), 0.05f));
  EXPECT_NEAR(above / float(kDraws), 0.25f, 0.03f);
}

}  // namespace
