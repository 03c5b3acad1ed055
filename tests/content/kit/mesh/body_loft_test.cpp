/*
 * Builds a sample saloon, a loft and a wheel and checks the finished vertices against the
 * dimensions they were asked for. Most checks pick out one submesh, which stands for one material,
 * and walk its indices to the shared positions, so they tell where each material lies on the car.
 * Shapes that cannot be built must give an empty mesh and one logged error each.
 */
#include "content/kit/mesh/body_loft.h"

#include <gtest/gtest.h>

#include "content/kit/mesh/wheel.h"
#include "support/logged_errors.h"

namespace talvyn::kit {
namespace {

TEST(BodyLoft, ArchesLeaveRoomForTheWheelsAndTheGlassSitsInItsBand) {
  const BodyShape shape = SampleSaloon();
  const MeshData body = BuildBody(shape);
  ASSERT_EQ(body.submeshes.size(), 6u);

  // Distances are taken in the z-y plane alone, so the arch has to be clear across the whole width
  // of the car. The millimetre of slack allows for rounding on the circle itself.
  for (const glm::vec3& p : body.positions) {
    for (const WheelArch& arch : shape.arches) {
      // Seen from the side nothing of the body comes inside the arch's circle.
      EXPECT_GE(glm::distance(glm::vec2(p.z, p.y), glm::vec2(arch.z, arch.centre_height)), arch.radius - 1e-3f);
    }
  }
  bool windscreen = false, side_window = false;
  for (std::uint32_t index : body.submeshes[kBodyGlass].indices) {
    const glm::vec3 p = body.positions[index];
    EXPECT_GE(p.y, 0.95f) << "glass never reaches below the belt";
    EXPECT_FALSE(p.z > -0.24f && p.z < -0.16f) << "the B pillar is painted";
    // One vertex in the right place is enough for each flag: near the centre line ahead of z = 0.6
    // for the windscreen, out at the +x side behind the middle for a side window.
    windscreen |= p.z > 0.6f && std::abs(p.x) < 0.2f;
    side_window |= p.z < 0.0f && p.z > -1.0f && p.x > 0.6f;
  }
  EXPECT_TRUE(windscreen);
  EXPECT_TRUE(side_window);
  // The arch's inside and the floor take the trim material.
  float highest_trim = 0;
  for (std::uint32_t index : body.submeshes[kBodyTrim].indices)
    highest_trim = std::max(highest_trim, body.positions[index].y);
  // The trim must reach the top of the arch, 0.31 for its centre plus 0.38 for its radius, or
  // 0.69.
  EXPECT_GE(highest_trim, 0.31f + 0.38f - 1e-3f);
  EXPECT_LT(highest_trim, 0.8f);
}

// A blacked-out B pillar takes the trim material between the side windows, the painted one stays paint.
TEST(BodyLoft, PillarsTakeTheirOwnMaterial) {
  BodyShape shape = SampleSaloon();
  // Looks for a vertex of the material strictly inside the pillar's band at window height, out at
  // either side. It sees vertices only, so a triangle that merely spans the band does not count.
  const auto pillar_in = [](const MeshData& body, int submesh) {
    for (std::uint32_t index : body.submeshes[static_cast<std::size_t>(submesh)].indices) {
      const glm::vec3 p = body.positions[index];
      if (p.z > -0.24f && p.z < -0.16f && p.y > 1.1f && p.y < 1.3f && std::abs(p.x) > 0.6f) return true;
    }
    return false;
  };
  // The painted pillar is the control: without it, trim found in the band later would not prove
  // that the changed material put it there.
  EXPECT_FALSE(pillar_in(BuildBody(shape), kBodyTrim));
  shape.pillar_material = kBodyTrim;
  const MeshData black = BuildBody(shape);
  EXPECT_TRUE(pillar_in(black, kBodyTrim));
  EXPECT_FALSE(pillar_in(black, kBodyGlass));
}

// The lowest and highest corner of what the submesh's triangles touch.
std::pair<glm::vec3, glm::vec3> Extent(const MeshData& mesh, int submesh) {
  // The limits start inside out so that the first vertex replaces both. Going through the indices
  // matters because all submeshes share one list of positions.
  glm::vec3 low(1e9f), high(-1e9f);
  for (std::uint32_t index : mesh.submeshes[submesh].indices) {
    low = glm::min(low, mesh.positions[index]);
    high = glm::max(high, mesh.positions[index]);
  }
  return {low, high};
}

TEST(BodyLoft, TheShellSpansItsProfilesAndTheFittingsSitAtItsEnds) {
  BodyShape shape = SampleSaloon();
  // Without fittings the paint's extent is that of the bare shell, which the bumpers are then
  // measured against.
  shape.fittings.fitted = false;
  const auto [low, high] = Extent(BuildBody(shape), kBodyPaint);
  EXPECT_NEAR(low.x, -high.x, 1e-5f) << "left and right are mirror images";
  EXPECT_NEAR(high.x, 0.88f, 1e-3f);
  EXPECT_NEAR(low.z, -2.2f, 1e-5f);
  EXPECT_NEAR(high.z, 2.2f, 1e-5f);

  const MeshData fitted = BuildBody(SampleSaloon());
  const auto [bumper_low, bumper_high] = Extent(fitted, kBodyBumper);
  EXPECT_GT(bumper_high.z, 2.2f) << "the bumpers stand proud of the shell";
  EXPECT_LT(bumper_low.z, -2.2f);
  // The low corner is tested, so the whole headlamp lies ahead of z = 2; the tail lamp uses its
  // high corner in the same way.
  EXPECT_GT(Extent(fitted, kBodyHeadlamp).first.z, 2.0f);
  EXPECT_LT(Extent(fitted, kBodyTailLamp).second.z, -2.0f);
  const auto [lamp_low, lamp_high] = Extent(fitted, kBodyHeadlamp);
  EXPECT_NEAR(lamp_low.x, -lamp_high.x, 1e-5f);
  EXPECT_GT(lamp_low.y, bumper_high.y) << "lamps above the bumper";
}

TEST(BodyLoft, ShapesThatCannotBeBuiltAreErrorsAndBuildNothing) {
  BodyShape shape = SampleSaloon();
  shape.belt.clear();
  EXPECT_EQ(BuildBody(shape).TriangleCount(), 0);
  // Taking the errors also empties the log, so the next count begins at zero again.
  EXPECT_EQ(test_support::CurrentErrors().Take().size(), 1u);

  // Three points against four: the two outlines have no point-for-point match to join.
  const std::vector<glm::vec2> triangle = {{0, 0}, {1, 0}, {0, 1}}, square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  EXPECT_EQ(Loft({{.z = 0, .outline = triangle}, {.z = 1, .outline = square}}).TriangleCount(), 0);
  EXPECT_EQ(test_support::CurrentErrors().Take().size(), 1u);
}

TEST(Wheel, TurnsAboutTheXAxisWithItsFaceOutwards) {
  const WheelShape shape;
  const MeshData wheel = BuildWheel(shape);
  // The tread is the greatest distance from the x axis. The rim starts at -1 so that a wheel with
  // no rim triangles fails the check below.
  float tread = 0, outermost_rim = -1;
  for (const glm::vec3& p : wheel.positions) tread = std::max(tread, std::hypot(p.y, p.z));
  for (std::uint32_t index : wheel.submeshes[kWheelRim].indices)
    outermost_rim = std::max(outermost_rim, wheel.positions[index].x);
  EXPECT_NEAR(tread, shape.radius, 1e-3f);
  EXPECT_GT(outermost_rim, 0.0f) << "spokes and hub stand on the +x side";
  EXPECT_LT(outermost_rim, 0.5f * shape.width + shape.sidewall_bulge);
}

}  // namespace
}  // namespace talvyn::kit
