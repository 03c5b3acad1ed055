#include "content/kit/mesh/extrude.h"

#include <gtest/gtest.h>

#include "platform/math/scalar.h"

namespace talvyn::kit {
namespace {

// A quarter circle of radius 50 m turning right from +z onto +x, then straight on for 20 m.
std::vector<glm::vec3> Bend() {
  std::vector<glm::vec3> points;
  for (int k = 0; k <= 32; ++k) {
    const float a = 0.5f * platform::kPi * static_cast<float>(k) / 32.0f;
    points.emplace_back(50.0f - 50.0f * std::cos(a), 0.0f, 50.0f * std::sin(a));
  }
  points.emplace_back(70.0f, 0.0f, 50.0f);
  return points;
}

TEST(Extrude, ARoadKeepsItsWidthFacesUpAndCountsItsLengthInV) {
  const float half_width = 3.5f;  // m
  const std::vector<glm::vec3> path = Bend();
  const MeshData road = Extrude({.points = {{-half_width, 0}, {0, 0.05f}, {half_width, 0}}, .u = {0, 0.5f, 1}},
                                {.points = path, .metres_per_v = 10.0f});
  const float length = PathLength(path);
  EXPECT_NEAR(length, 25.0f * platform::kPi + 20.0f, 0.1f);  // the polyline is a hair shorter than the arc
  ASSERT_EQ(road.VertexCount(), static_cast<int>(path.size()) * 3);
  for (std::size_t i = 0; i < path.size(); ++i) {
    const glm::vec3 left = road.positions[i * 3], crown = road.positions[i * 3 + 1], right = road.positions[i * 3 + 2];
    EXPECT_NEAR(glm::distance(left, right), 2 * half_width, 1e-3f);
    EXPECT_NEAR(crown.y, 0.05f, 1e-5f);
    EXPECT_NEAR(road.uvs[i * 3].x, 0.0f, 1e-6f);
    EXPECT_NEAR(road.uvs[i * 3 + 2].x, 1.0f, 1e-6f);
    EXPECT_GT(road.normals[i * 3 + 1].y, 0.99f);
  }
  // Turning right means the right edge is on the inside: the bend's centre is at (50, 0, 0).
  EXPECT_NEAR(glm::distance(road.positions[16 * 3 + 2], glm::vec3(50, 0, 0)), 50 - half_width, 0.01f);
  EXPECT_NEAR(road.uvs.back().y, length / 10.0f, 1e-3f);
}

TEST(Extrude, BankLiftsTheLeftEdge) {
  const MeshData road = Extrude({.points = {{-4, 0}, {4, 0}}}, {.points = {{0, 0, 0}, {0, 0, 10}}, .bank = {30, 30}});
  EXPECT_NEAR(road.positions[0].y, 4 * std::sin(30 * platform::kDegToRad), 1e-4f);
  EXPECT_NEAR(road.positions[1].y, -4 * std::sin(30 * platform::kDegToRad), 1e-4f);
  EXPECT_GT(road.normals[0].x, 0.4f) << "a road banked up on the left leans its face to the right";
}

}  // namespace
}  // namespace talvyn::kit
