#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "content/kit/mesh/primitives.h"
#include "content/kit/mesh/surface.h"

namespace talvyn::kit {
namespace {

std::set<std::tuple<float, float, float>> DistinctNormals(const MeshData& mesh) {
  std::set<std::tuple<float, float, float>> found;
  for (const glm::vec3& n : mesh.normals)
    found.insert({std::round(n.x * 100) / 100, std::round(n.y * 100) / 100, std::round(n.z * 100) / 100});
  return found;
}

TEST(SmoothNormals, KeepsFoldsSharperThanTheCreaseHardAndSmoothsTheRest) {
  MeshData box = Box({1, 1, 1});
  SmoothNormals(box, 80.0f);
  EXPECT_EQ(DistinctNormals(box).size(), 6u) << "right-angled edges stay hard";
  EXPECT_EQ(box.VertexCount(), 24);

  SmoothNormals(box, 100.0f);
  // Past the crease every corner's three faces blend into one normal along the diagonal.
  EXPECT_EQ(DistinctNormals(box).size(), 8u);
  for (std::size_t i = 0; i < box.positions.size(); ++i) {
    EXPECT_NEAR(glm::dot(box.normals[i], glm::normalize(box.positions[i])), 1.0f, 1e-4f);
  }
}

TEST(SmoothNormals, RoundsACylinderSideButNotItsRim) {
  const MeshData cylinder = Cylinder(1.0f, 2.0f, 32);  // neighbouring side faces differ by 11 degrees
  for (std::size_t i = 0; i < cylinder.positions.size(); ++i) {
    const glm::vec3 p = cylinder.positions[i], n = cylinder.normals[i];
    const bool on_cap = std::abs(n.y) > 0.5f;
    if (on_cap) {
      EXPECT_NEAR(n.y, p.y > 0 ? 1.0f : -1.0f, 1e-5f);
    } else {
      // Side normals point straight out from the axis, as a true cylinder's do.
      EXPECT_NEAR(glm::dot(n, glm::normalize(glm::vec3(p.x, 0, p.z))), 1.0f, 1e-4f) << i;
    }
  }
}

TEST(Sheet, FollowsItsHeightsAndFacesUp) {
  const auto height = [](float x, float z) { return 0.3f * std::sin(x) + 0.1f * z; };
  const MeshData sheet = Sheet({.size = {8, 6}, .cells = {16, 12}, .height = height});
  EXPECT_EQ(sheet.TriangleCount(), 16 * 12 * 2);
  for (std::size_t i = 0; i < sheet.positions.size(); ++i) {
    const glm::vec3 p = sheet.positions[i];
    EXPECT_NEAR(p.y, height(p.x, p.z), 1e-5f);
    EXPECT_GT(sheet.normals[i].y, 0.9f);
  }
  for (std::size_t t = 0; t < sheet.submeshes[0].indices.size(); t += 3) {
    const glm::vec3 a = sheet.positions[sheet.submeshes[0].indices[t]],
                    b = sheet.positions[sheet.submeshes[0].indices[t + 1]],
                    c = sheet.positions[sheet.submeshes[0].indices[t + 2]];
    EXPECT_GT(glm::cross(b - a, c - a).y, 0.0f) << "clockwise seen from above";
  }
}

TEST(Tangents, RunAlongUWithTheBitangentAlongV) {
  // On the sheet u grows with x and v with z; cross(normal, tangent) * w must point where v grows.
  const MeshData sheet = Sheet({.size = {4, 4}, .cells = {4, 4}});
  for (std::size_t i = 0; i < sheet.positions.size(); ++i) {
    const glm::vec3 t(sheet.tangents[i]);
    EXPECT_NEAR(glm::dot(t, glm::vec3(1, 0, 0)), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(glm::cross(sheet.normals[i], t) * sheet.tangents[i].w, glm::vec3(0, 0, 1)), 1.0f, 1e-5f);
  }
}

TEST(BoxUvs, GiveEveryFaceTheSameTextureDensity) {
  MeshData ball = Sphere(1.5f, 16, 8);
  BoxUvs(ball, 0.5f);  // two repeats a metre
  for (std::size_t t = 0; t < ball.submeshes[0].indices.size(); t += 3) {
    const std::uint32_t a = ball.submeshes[0].indices[t], b = ball.submeshes[0].indices[t + 1],
                        c = ball.submeshes[0].indices[t + 2];
    // Only triangles whose corners all project along one axis are one flat patch of the texture.
    const auto axis_of = [](const glm::vec3& v) {
      const glm::vec3 m = glm::abs(v);
      return m.x >= m.y && m.x >= m.z ? 0 : (m.y >= m.z ? 1 : 2);
    };
    if (axis_of(ball.normals[a]) != axis_of(ball.normals[b]) || axis_of(ball.normals[a]) != axis_of(ball.normals[c]))
      continue;
    const glm::vec2 du = ball.uvs[b] - ball.uvs[a], dv = ball.uvs[c] - ball.uvs[a];
    const float uv_area = 0.5f * std::abs(du.x * dv.y - du.y * dv.x);
    // The projected area of the triangle onto the plane it is mapped from, times 4 repeats per square metre.
    const glm::vec3 face = glm::cross(ball.positions[b] - ball.positions[a], ball.positions[c] - ball.positions[a]);
    const float projected = 0.5f * std::abs(face[axis_of(ball.normals[a])]);
    EXPECT_NEAR(uv_area, 4.0f * projected, 1e-4f);
  }
}

}  // namespace
}  // namespace talvyn::kit
