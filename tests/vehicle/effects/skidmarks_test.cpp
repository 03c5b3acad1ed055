#include "vehicle/effects/skidmarks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace {

using talvyn::Skidmarks;

constexpr float kFrame = 0.02f;  // s
constexpr glm::vec3 kUp{0, 1, 0};

Skidmarks& AddMarks(platform::World& world) { return world.CreateObject("Skidmarks").AddComponent<Skidmarks>(); }

// Lays `steps` sections for each of `trails` wheels in turn, as the physics steps do; trail t runs along +z
// at x = 2 t, one metre a step.
void LayTrails(Skidmarks& marks, int trails, int steps) {
  std::vector<int> last(static_cast<std::size_t>(trails), -1);
  for (int step = 0; step < steps; ++step) {
    for (int t = 0; t < trails; ++t) {
      auto& lastIndex = last[static_cast<std::size_t>(t)];
      lastIndex = marks.AddSkidMark({2.0f * t, 0, static_cast<float>(step)}, kUp, 0.5f, lastIndex);
    }
  }
}

int QuadCount(const platform::Mesh& mesh) { return mesh.vertexCount() / 4; }

TEST(Skidmarks, OneTrailJoinsIntoAStripThatShowsFromItsThirdSection) {
  platform::World world;
  Skidmarks& marks = AddMarks(world);
  marks.markWidth = 0.3f;
  int last = -1;
  for (int i = 0; i < 4; ++i) {
    last = marks.AddSkidMark({0, 0, static_cast<float>(i)}, kUp, i == 3 ? 3.0f : 0.5f, last);
    EXPECT_EQ(last, i);
  }
  world.RunFrame(kFrame);
  EXPECT_FALSE(marks.updated);

  const platform::Mesh& mesh = *marks.mesh();
  ASSERT_EQ(QuadCount(mesh), 3);  // the first section draws nothing
  const auto& v = mesh.vertices();
  EXPECT_EQ(v[0], v[2]);  // the second section's quad has no length: the first takes its edge points
  EXPECT_EQ(v[1], v[3]);
  for (int q = 1; q < 3; ++q) {  // each quad starts where the one before ends
    EXPECT_EQ(v[4 * q], v[4 * q - 2]);
    EXPECT_EQ(v[4 * q + 1], v[4 * q - 1]);
  }
  EXPECT_FLOAT_EQ(glm::distance(v[10], v[11]), 0.3f);
  EXPECT_FLOAT_EQ(v[10].y, marks.groundOffset);
  EXPECT_EQ(mesh.colors()[11].a, 255);  // an intensity of 3 is stored as 1
  EXPECT_EQ(mesh.colors()[8].a, 128);   // a half
  EXPECT_EQ(mesh.triangles(), (std::vector<std::uint32_t>{0, 2, 1, 2, 3, 1, 4, 6, 5, 6, 7, 5, 8, 10, 9, 10, 11, 9}));

  // No intensity adds nothing and ends the trail; a trail begun afterwards is not joined to the old one.
  EXPECT_EQ(marks.AddSkidMark({0, 0, 4}, kUp, 0, last), -1);
  EXPECT_EQ(marks.numMarks, 4);
  EXPECT_EQ(marks.AddSkidMark({0, 0, 5}, kUp, 1, -1), 4);
  world.RunFrame(kFrame);
  EXPECT_EQ(QuadCount(*marks.mesh()), 3);
}

TEST(Skidmarks, FourWheelsShareTheRingWhichReusesTheOldestSlotsInOrder) {
  platform::World world;
  Skidmarks& marks = AddMarks(world);
  LayTrails(marks, 4, 300);
  world.RunFrame(kFrame);

  EXPECT_EQ(marks.numMarks, 1200);
  // Slot 0 now holds section 1024 (the first wheel's 257th), slot 175 section 1199, slot 176 section 176.
  EXPECT_FLOAT_EQ(marks.skidmarks[0].pos.z, 256);
  EXPECT_EQ(marks.skidmarks[175].lastIndex, 1195);
  EXPECT_FLOAT_EQ(marks.skidmarks[176].pos.z, 44);
  // Sections 176 … 1199 are in the ring; those whose previous one (four back) was overwritten are not drawn.
  const platform::Mesh& mesh = *marks.mesh();
  ASSERT_TRUE(mesh.isReadable());
  EXPECT_EQ(QuadCount(mesh), 1199 - 181 + 1);
  EXPECT_EQ(mesh.normals().size(), mesh.vertices().size());
  EXPECT_EQ(mesh.colors().size(), mesh.vertices().size());
  EXPECT_EQ(mesh.uv().size(), mesh.vertices().size());
  EXPECT_EQ(mesh.tangents().size(), mesh.vertices().size());
  EXPECT_EQ(mesh.triangles().size(), mesh.vertices().size() / 4 * 6);
  // Every quad joins sections of one wheel's trail, a metre apart at most.
  for (int q = 0; q < QuadCount(mesh); ++q) {
    const auto* quad = &mesh.vertices()[static_cast<std::size_t>(4 * q)];
    const float trailX = std::round((quad[0].x + quad[1].x) / 4) * 2;
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(quad[c].x, trailX, marks.markWidth) << q;
    EXPECT_LE(quad[2].z - quad[0].z, 1.0f);
  }

  // Laying on for long keeps the mesh within the ring.
  LayTrails(marks, 4, 1000);
  world.RunFrame(kFrame);
  EXPECT_LE(marks.mesh()->vertexCount(), 4 * marks.maxMarks);
}

TEST(Skidmarks, TheFirstInstanceSurvivesSceneLoadsAndALaterCopyRemovesItself) {
  platform::World world;
  world.resources().AddScene("highway", [](platform::World& w) { AddMarks(w); });
  Skidmarks& first = AddMarks(world);
  first.AddSkidMark({0, 0, 0}, kUp, 1, -1);

  world.LoadScene("highway");
  world.RunFrame(kFrame);
  world.RunFrame(kFrame);

  const auto all = world.FindObjectsOfType<Skidmarks>(true);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0], &first);
  EXPECT_EQ(first.numMarks, 1);  // marks from the last scene stay in the ring
  EXPECT_EQ(world.Find<Skidmarks>("Skidmarks"), &first);
  EXPECT_EQ(first.GetComponent<platform::MeshRenderer>()->sharedMesh, first.mesh());
}

}  // namespace
