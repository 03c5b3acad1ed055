// The decal meshes of every car: each place with room for a picture has its patch, lying just off the
// painted shell all over along its normals (so never fighting it for depth), facing out, with its picture's
// uvs spread over it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/cars/car_looks.h"
#include "content/cars/car_looks_meshes.h"
#include "content/cars/car_rows.h"
#include "content/decals/decal_meshes.h"
#include "content/kit/mesh/body_loft.h"
#include "content/kit/mesh/picking.h"

namespace {

using namespace talvyn::content;

const std::vector<CarLooksRow>& LooksRows() {
  static const std::vector<CarLooksRow> rows = ReadCarLooksTable().value_or(std::vector<CarLooksRow>{});
  return rows;
}

struct Model {
  CarProfile profile;
  talvyn::kit::BodyShape shape;
  talvyn::kit::MeshData shell;
};

Model ModelOf(const CarRow& row) {
  CarLooksRow looks;
  looks.name = row.name;
  if (const CarLooksRow* found = FindCarLooks(LooksRows(), row.name)) looks = *found;
  Model m;
  m.profile = ProfileOf(row.measures, row.kind, looks);
  m.shape = BodyShapeOf(m.profile, row.measures, looks);
  m.shell = talvyn::kit::PickSubmeshes(talvyn::kit::BuildBody(m.shape), {talvyn::kit::kBodyPaint});
  return m;
}

class EveryCarsDecals : public testing::TestWithParam<std::string> {};

TEST_P(EveryCarsDecals, PatchesLieJustOffThePaintOnBothSidesAndTheBonnet) {
  const CarRow& row = *FindCarRow(GetParam());
  const Model m = ModelOf(row);
  float widest = 0;  // flared arches stand out of the profile's width
  for (const glm::vec2& w : m.shape.half_width) widest = std::max(widest, w.y);
  for (DecalPlace place : kDecalPlaces) {
    const auto patch = BuildDecalPatch(m.profile, m.shape, m.shell, place);
    SCOPED_TRACE(static_cast<int>(place));
    // Every car has sides; a bonnet only where the windscreen stands back from the nose.
    const bool needed = place == DecalPlace::kSides ||
                        (place == DecalPlace::kHood && m.profile.front - m.profile.windscreen_foot > 0.6f);
    if (!patch) {
      EXPECT_FALSE(needed) << "no room for a picture";
      continue;
    }
    const talvyn::kit::MeshData& mesh = patch->mesh;
    // Each vertex stands off the paint along the paint's normal: the same patch laid flat on the paint differs
    // from it by exactly the lift.
    const auto on_paint = BuildDecalPatch(m.profile, m.shape, m.shell, place, SideReading::kFromOutside, 0);
    ASSERT_TRUE(on_paint);
    ASSERT_EQ(on_paint->mesh.positions.size(), mesh.positions.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
      const glm::vec3 off = mesh.positions[i] - on_paint->mesh.positions[i];
      ASSERT_NEAR(glm::length(off - kDecalLift * mesh.normals[i]), 0, 1e-4f);
    }
    glm::vec2 uv_low(1), uv_high(0);
    bool left = false, right = false;
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
      const glm::vec3& p = mesh.positions[i];
      uv_low = glm::min(uv_low, mesh.uvs[i]);
      uv_high = glm::max(uv_high, mesh.uvs[i]);
      left |= p.x < 0;
      right |= p.x > 0;
      // On the body, no further out than its widest and tallest with the lift.
      ASSERT_LE(std::abs(p.x), widest + kDecalSetLift + 0.01f) << p.x;
      ASSERT_LE(p.y, m.profile.roof_height + kDecalSetLift + 0.04f);  // the roof's crown rises a little
      ASSERT_GE(p.z, m.profile.rear - kDecalSetLift - 0.01f);
      ASSERT_LE(p.z, m.profile.front + kDecalSetLift + 0.01f);
    }
    // The picture spreads over the patch (a van's tail may lose its lowest rows under the door).
    EXPECT_GT(uv_high.x - uv_low.x, 0.8f);
    EXPECT_GT(uv_high.y - uv_low.y, 0.5f);
    if (place == DecalPlace::kSides) {
      EXPECT_TRUE(left && right) << "both sides";
    }
    // Every triangle faces out as its normals do, so the picture is drawn from outside.
    for (const talvyn::kit::Submesh& submesh : mesh.submeshes) {
      for (std::size_t i = 0; i + 2 < submesh.indices.size(); i += 3) {
        const glm::vec3 a = mesh.positions[submesh.indices[i]], b = mesh.positions[submesh.indices[i + 1]],
                        c = mesh.positions[submesh.indices[i + 2]];
        // Front faces wind clockwise: in this left-handed frame cross(b - a, c - a) points out of them.
        const glm::vec3 face = glm::cross(b - a, c - a);
        const glm::vec3 normal = mesh.normals[submesh.indices[i]] + mesh.normals[submesh.indices[i + 1]] +
                                 mesh.normals[submesh.indices[i + 2]];
        ASSERT_GT(glm::dot(face, normal), 0);
      }
    }
  }
}

std::vector<std::string> CarNames() {
  std::vector<std::string> names;
  for (const CarRow& row : CarRows()) names.push_back(row.name);
  return names;
}

INSTANTIATE_TEST_SUITE_P(Cars, EveryCarsDecals, testing::ValuesIn(CarNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
