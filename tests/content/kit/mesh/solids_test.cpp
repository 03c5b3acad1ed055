/*
 * Builds a table of solids from the kit's mesh makers and puts each through the same checks: a
 * positive signed volume, the expected volume where one is given, and unit normals that agree with
 * the winding. The first test walks the table and traces each failure by the solid's name. The
 * second test works out the face directions of a box from its raw indices, without the shared mesh
 * checks.
 */
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "content/kit/mesh/body_loft.h"
#include "content/kit/mesh/extrude.h"
#include "content/kit/mesh/lathe.h"
#include "content/kit/mesh/mesh_checks.h"
#include "content/kit/mesh/primitives.h"
#include "content/kit/mesh/wheel.h"
#include "platform/math/scalar.h"

namespace talvyn::kit {
namespace {

using testing::NormalsAgainstWinding;
using testing::SignedVolume;
using testing::WindingFault;

struct Solid {
  const char* name;
  MeshData mesh;
  float volume;     // m³, or 0 where only the sign is known
  float tolerance;  // share of the volume
};

std::vector<glm::vec2> Square(float half, bool clockwise) {
  std::vector<glm::vec2> s = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
  // The corners are listed counter-clockwise with x to the right and y up. Reversing them changes
  // only the direction, so both variants enclose the same area, 1 for a half of 0.5.
  if (clockwise) std::reverse(s.begin(), s.end());
  return s;
}

std::vector<Solid> Solids() {
  const float pi = platform::kPi;
  std::vector<Solid> solids;
  solids.push_back({"box", Box({1, 2, 3}), 6, 1e-5f});
  // A scale of -1 on one axis turns triangles inside out, so the winding has to be swapped back
  // for the signed volume to come out as 6 and not -6.
  solids.push_back({"mirrored box", Transformed(Box({1, 2, 3}), glm::scale(glm::mat4(1), {-1, 1, 1})), 6, 1e-5f});
  // Flat facets hold a little less than the exact formula: a 64-sided polygon inscribed in a
  // circle has about 0.16% less area, well within the 1% allowed.
  solids.push_back({"cylinder", Cylinder(0.5f, 2, 64), pi * 0.25f * 2, 0.01f});
  solids.push_back({"cone", Cone(1, 3, 64), pi * 1, 0.01f});
  solids.push_back({"sphere", Sphere(1, 64, 32), 4.0f / 3.0f * pi, 0.01f});
  // A ring of square cross-section 0.2 wide about radius 1, given clockwise: the lathe must turn it round.
  solids.push_back({"closed lathe",
                    Lathe({.profile = {{0.9f, -0.1f}, {0.9f, 0.1f}, {1.1f, 0.1f}, {1.1f, -0.1f}},
                           .closed_profile = true,
                           .segments = 128}),
                    2 * pi * 1.0f * 0.04f, 0.01f});
  solids.push_back({"loft, counter-clockwise",
                    Loft({{.z = 0, .outline = Square(0.5f, false)}, {.z = 2, .outline = Square(0.5f, false)}}), 2,
                    1e-5f});
  // Four coincident points close the top, which makes a pyramid of base 1 and height 3: 1 * 3 / 3
  // = 1.
  solids.push_back(
      {"loft, clockwise, to a point",
       Loft({{.z = 0, .outline = Square(0.5f, true)}, {.z = 3, .outline = std::vector<glm::vec2>(4, {0, 0})}}), 1,
       1e-5f});
  solids.push_back({"capped tube",
                    Extrude({.points = Square(0.5f, false), .closed = true, .capped = true},
                            {.points = {{0, 0, 0}, {0, 0, 2}, {0, 0, 4}}}),
                    4, 1e-4f});
  // The sharp box holds 2 * 1 * 0.5 = 1. Rounding the four edges along an axis removes r² * (4 -
  // pi) per unit of length, which leaves about 0.971 here.
  solids.push_back(
      {"rounded box", RoundedBox({2, 1, 0.5f}, 0.1f), 1.0f - 0.1f * 0.1f * (4 - pi) * (2 + 1 + 0.5f) * 0.97f, 0.01f});
  solids.push_back({"wheel", BuildWheel({}), 0, 0});
  solids.push_back({"saloon body", BuildBody(SampleSaloon()), 0, 0});
  return solids;
}

TEST(Solids, AreClosedWoundClockwiseFromOutsideWithAgreeingNormalsAndTangents) {
  for (const Solid& solid : Solids()) {
    SCOPED_TRACE(solid.name);
    const MeshData& mesh = solid.mesh;
    ASSERT_GT(mesh.TriangleCount(), 0);
    EXPECT_EQ(WindingFault(mesh), "");
    const float volume = SignedVolume(mesh);
    EXPECT_GT(volume, 0.0f) << "front faces look inwards";
    if (solid.volume > 0) {
      EXPECT_NEAR(volume, solid.volume, solid.volume * solid.tolerance);
    }
    EXPECT_EQ(NormalsAgainstWinding(mesh), 0);
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
      ASSERT_NEAR(glm::length(mesh.normals[i]), 1.0f, 1e-4f) << "vertex " << i;
      ASSERT_NEAR(glm::dot(glm::vec3(mesh.tangents[i]), mesh.normals[i]), 0.0f, 1e-4f) << "vertex " << i;
    }
  }
}

TEST(Solids, BoxFacesPointAlongTheirAxes) {
  // A face's normal taken from its clockwise winding must point away from the centre along one axis.
  const MeshData box = Box({2, 2, 2});
  for (const Submesh& s : box.submeshes) {
    for (std::size_t t = 0; t < s.indices.size(); t += 3) {
      const glm::vec3 a = box.positions[s.indices[t]], b = box.positions[s.indices[t + 1]],
                      c = box.positions[s.indices[t + 2]];
      // For a clockwise triangle this product points outwards when the axes are left-handed. On a
      // box of side 2 the dot product below comes to 1 for an outward face and -1 for an inward
      // one.
      const glm::vec3 face = glm::normalize(glm::cross(b - a, c - a));
      const glm::vec3 centre = (a + b + c) / 3.0f;
      EXPECT_GT(glm::dot(face, centre), 0.5f);
    }
  }
}

}  // namespace
}  // namespace talvyn::kit
