/*
 * Sweeps kerb, guard rail and verge sections along a short straight road and checks which way
 * their surfaces face. With the path along +z, x runs across the road and the expected normals are
 * plain axis directions. Left-hand pieces come from mirroring the right-hand section, which must
 * not turn them inside out.
 */
#include "content/kit/mesh/road_sections.h"

#include <gtest/gtest.h>

#include <functional>

#include "content/kit/mesh/mesh_checks.h"

namespace talvyn::kit {
namespace {

const SweepPath kStraight{.points = {{0, 0, 0}, {0, 0, 5}, {0, 0, 10}}};

// The mean face normal of the triangles whose middle lies where `where` says.
glm::vec3 FacingWhere(const MeshData& mesh, const std::function<bool(glm::vec3)>& where) {
  glm::vec3 sum(0.0f);
  for (const Submesh& s : mesh.submeshes) {
    for (std::size_t t = 0; t < s.indices.size(); t += 3) {
      const glm::vec3 a = mesh.positions[s.indices[t]], b = mesh.positions[s.indices[t + 1]],
                      c = mesh.positions[s.indices[t + 2]];
      // Unit normals give each triangle the same weight whatever its size. If no triangle matches,
      // the sum stays zero, normalizing it yields NaN and the caller's comparison fails.
      if (where((a + b + c) / 3.0f)) sum += glm::normalize(glm::cross(b - a, c - a));
    }
  }
  return glm::normalize(sum);
}

TEST(RoadSections, KerbsOnBothSidesFaceTheRoadUpAndOut) {
  const float edge = 3.5f;
  for (const float side : {1.0f, -1.0f}) {
    SCOPED_TRACE(side);
    const SweepShape right = Kerb(edge, 0.15f, 0.12f);
    const MeshData kerb = Extrude(side > 0 ? right : Mirrored(right), kStraight);
    // The absolute x lets one filter serve both sides: the road face lies at 3.5, the back at
    // 3.65.
    const glm::vec3 road_face = FacingWhere(kerb, [&](glm::vec3 p) { return std::abs(std::abs(p.x) - edge) < 1e-4f; });
    const glm::vec3 back =
        FacingWhere(kerb, [&](glm::vec3 p) { return std::abs(std::abs(p.x) - edge - 0.15f) < 1e-4f; });
    const glm::vec3 top = FacingWhere(kerb, [&](glm::vec3 p) { return std::abs(p.y - 0.12f) < 1e-4f; });
    EXPECT_NEAR(road_face.x, -side, 1e-4f);
    EXPECT_NEAR(back.x, side, 1e-4f);
    EXPECT_NEAR(top.y, 1.0f, 1e-4f);
  }
}

TEST(RoadSections, TheRailIsASolidBeamAndTheVergeFallsAway) {
  const MeshData rail = Extrude(Mirrored(GuardRail(4.5f)), kStraight);
  EXPECT_EQ(testing::WindingFault(rail), "");
  // Needed besides the winding check, which a rail facing inwards throughout would also pass.
  EXPECT_GT(testing::SignedVolume(rail), 0.0f);
  const MeshData verge = Extrude(Verge(3.5f, 3.0f, 0.4f), kStraight);
  for (const glm::vec3& n : verge.normals) {
    EXPECT_GT(n.y, 0.9f);
    EXPECT_GT(n.x, 0.0f) << "leaning away from the road";
  }
  EXPECT_NEAR(verge.uvs[2].x, 3.0f, 1e-6f);  // u in metres across
}

}  // namespace
}  // namespace talvyn::kit
