/*
 * Checks the search that turns a spot on a mesh's picture into a point in space, first on bare
 * vertex and uv lists and then through a sky whose dome is the same small wall. A spot inside the
 * picture is interpolated within its triangle, and one outside falls back to the nearest vertex.
 * The last case follows such a point into the rotation of a preset's sun.
 */
#include "world/sky/dome_point.h"

#include <gtest/gtest.h>

#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "world/sky/auto_fill_sky_light.h"
#include "world/sky/sky_test_world.h"

namespace {

// A wall 10 m ahead of the sky's centre, 4 m a side, as two separate triangles; its picture spans it once.
struct Wall {
  // Vertices and uvs pair up by index, three to a triangle, so the two corners on the diagonal
  // appear twice. A spot maps to x = 4u - 2 and y = 4v - 2.
  std::vector<glm::vec3> vertices{{-2, -2, 10}, {-2, 2, 10}, {2, 2, 10}, {-2, -2, 10}, {2, 2, 10}, {2, -2, 10}};
  std::vector<glm::vec2> uvs{{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}};
};

TEST(DomePoint, FindsThePictureSpotInsideTheTriangleThatHoldsIt) {
  const Wall wall;
  // With u above v the spot lies in the second triangle: 4 * 0.75 - 2 = 1 and 4 * 0.25 - 2 = -1.
  // That is why a search of one triangle misses it below.
  const auto inside = talvyn::sky::PointAtUv(wall.vertices, wall.uvs, 2, {0.75f, 0.25f});
  ASSERT_TRUE(inside);
  EXPECT_NEAR(glm::distance(*inside, glm::vec3(1, -1, 10)), 0, 1e-5f);
  const auto corner = talvyn::sky::PointAtUv(wall.vertices, wall.uvs, 2, {1, 1});  // edges count
  ASSERT_TRUE(corner);
  EXPECT_NEAR(glm::distance(*corner, glm::vec3(2, 2, 10)), 0, 1e-5f);
  // Only as many triples as the mesh has triangles are searched.
  EXPECT_FALSE(talvyn::sky::PointAtUv(wall.vertices, wall.uvs, 1, {0.75f, 0.25f}));
}

TEST(DomePoint, OutsideThePictureTheNearestVertexServes) {
  const Wall wall;
  EXPECT_FALSE(talvyn::sky::PointAtUv(wall.vertices, wall.uvs, 2, {1.5f, 0.9f}));
  // The corner at uv (1, 1) is about 0.51 away and the one at (1, 0) about 1.03, so the upper one
  // wins.
  EXPECT_EQ(talvyn::sky::VertexNearestUv(wall.vertices, wall.uvs, {1.5f, 0.9f}), glm::vec3(2, 2, 10));
  EXPECT_EQ(talvyn::sky::VertexNearestUv(wall.vertices, wall.uvs, {-1, -1}), glm::vec3(-2, -2, 10));  // first of equals
}

TEST(AutoFillSkyLight, PointsEachPresetsSunFromItsPlaceOnTheDomeToTheSky) {
  world_test::SkyWorld w({.sky = [](talvyn::Sky& sky) {
    auto mesh = std::make_shared<platform::Mesh>();
    const Wall wall;
    mesh->SetVertices(wall.vertices);
    mesh->SetUv(wall.uvs);
    mesh->SetTriangles({0, 1, 2, 3, 4, 5});
    sky.transform().Find("sky_sphere")->object().AddComponent<platform::MeshRenderer>().sharedMesh = mesh;
    sky.samples_evening[0].LightOnUvPos = {0.5f, 1};  // the wall's top edge
  }});
  platform::Object& tool = w.world.CreateObject("tool");
  auto& fill = tool.AddComponent<talvyn::AutoFillSkyLightQFromUv>();
  fill.start_fill = true;
  w.Frame();
  EXPECT_TRUE(fill.filled);
  // The centre is read after the frame because the sky moves to the camera during it.
  const glm::vec3 centre = w.sky->transform().position();
  const glm::vec3 sun_at = w.sky->UvToWorld({0.5f, 1});
  // A light shines along its local +Z, so turning that axis by the stored rotation gives the
  // direction to compare. A dot product of 1 between unit vectors means they agree.
  const glm::vec3 shines = w.sky->samples_evening[0].LightRotation * glm::vec3(0, 0, 1);
  EXPECT_NEAR(glm::dot(shines, glm::normalize(centre - sun_at)), 1, 1e-5f);
  EXPECT_NEAR(glm::distance(sun_at, centre + glm::vec3(0, 2, 10)), 0, 1e-4f);
}

}  // namespace
