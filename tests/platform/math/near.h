#pragma once
// Closeness of vectors and rotations for the maths tests.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace math_test {

inline constexpr float kTolerance = 1e-4f;

inline testing::AssertionResult Near(const glm::vec3& actual, const glm::vec3& expected, float tolerance = kTolerance) {
  if (glm::all(glm::lessThanEqual(glm::abs(actual - expected), glm::vec3(tolerance)))) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                     << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Two quaternions for the same rotation may differ in sign.
inline testing::AssertionResult SameRotation(const glm::quat& actual, const glm::quat& expected) {
  if (std::abs(std::abs(glm::dot(actual, expected)) - 1.0f) <= kTolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "rotations differ: |dot| = " << std::abs(glm::dot(actual, expected));
}

}  // namespace math_test
