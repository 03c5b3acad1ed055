// The map-wide lightmap: where each light's stamp lands, how it wraps round the map's edges in both ground
// directions, which lights shine when, and the rebuild when night falls.

#include "world/night/global_lightmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/render/material.h"
#include "platform/render/shader.h"
#include "platform/scene/world.h"
#include "world/sky/sky_test_world.h"

namespace talvyn {
namespace {

using Mode = GlobalLightmap::LightSourceMode;
using world_test::SkyWorld;

std::shared_ptr<platform::Texture> Stamp(int w, int h, platform::Color colour = {1, 0.5f, 0.25f, 1}) {
  auto stamp = std::make_shared<platform::Texture>(w, h, platform::TextureOptions{.mipmaps = false});
  stamp->Fill(colour);
  return stamp;
}

// A lightmap with one stamp and no lights yet.
struct Lights {
  Lights() {
    map = &world.CreateObject("NightLights").AddComponent<GlobalLightmap>();
    map->add_textures = {Stamp(8, 8)};
  }
  LightObject& Add(glm::vec3 at, Mode mode = Mode::on) {
    platform::Object& o = world.CreateObject("light", &map->transform());
    o.transform().SetPosition(at);
    auto& light = o.AddComponent<LightObject>();
    light.lightSourceMode = mode;
    return light;
  }
  std::set<int> Columns() const {
    std::set<int> out;
    for (const auto& p : map->newPixels) out.insert(static_cast<int>(p.x));
    return out;
  }
  std::set<int> Rows() const {
    std::set<int> out;
    for (const auto& p : map->newPixels) out.insert(static_cast<int>(p.y));
    return out;
  }

  platform::World world;
  GlobalLightmap* map = nullptr;
};

TEST(GlobalLightmap, AStampAtTheOriginWrapsOffBothEdgesToTheFarSides) {
  Lights l;
  l.Add({0, 0, 0}).intensive = 0.5f;
  l.map->UpdateWhole();
  EXPECT_EQ(l.map->npixel, 64);
  EXPECT_EQ(l.Columns(), (std::set<int>{0, 1, 2, 3, 4, 5, 1022, 1023}));  // -2..5, two to the right
  EXPECT_EQ(l.Rows(), (std::set<int>{0, 1, 2, 3, 1020, 1021, 1022, 1023}));
  EXPECT_EQ(l.map->newPixels.front().color.a, 0.5f);
}

TEST(GlobalLightmap, WrapsEvery40KmAlongZAsAlongXAndOnTheNegativeSide) {
  const float k40 = 40000;
  struct Row {
    glm::vec3 at;
    glm::vec3 same_as;
  };
  for (const Row& row :
       {Row{{k40 + 1000, 0, 0}, {1000, 0, 0}}, Row{{0, 0, k40 + 1000}, {0, 0, 1000}},
        Row{{0, 0, 3 * k40 + 1000}, {0, 0, 1000}}, Row{{-1000, 0, -1000}, {k40 - 1000, 0, k40 - 1000}}}) {
    Lights far, near;
    far.Add(row.at);
    near.Add(row.same_as);
    far.map->UpdateWhole();
    near.map->UpdateWhole();
    ASSERT_EQ(far.map->npixel, 64);
    EXPECT_EQ(far.Columns(), near.Columns());
    EXPECT_EQ(far.Rows(), near.Rows());
  }
}

TEST(GlobalLightmap, LightsShineOnlyInTheirHours) {
  SkyWorld w({.storedDayTime = 12, .sky = [](Sky& s) { s.DayLength = 1e9f; }});
  auto& map = w.world.CreateObject("NightLights").AddComponent<GlobalLightmap>();
  map.add_textures = {Stamp(2, 2)};
  struct Source {
    Mode mode;
    float x;
  };
  for (const Source& s :
       {Source{Mode::on, 100}, Source{Mode::off, 200}, Source{Mode::night_only, 300}, Source{Mode::day_only, 400}}) {
    platform::Object& o = w.world.CreateObject("light", &map.transform());
    o.transform().SetPosition({s.x * 40, 0, 0});  // 40 m a texel: 100 texels apart
    o.AddComponent<LightObject>().lightSourceMode = s.mode;
  }
  auto lit = [&] {
    std::set<int> modes;
    for (const auto& p : map.newPixels) modes.insert(static_cast<int>(p.mode));
    return modes;
  };
  w.Frame();
  EXPECT_EQ(lit(), (std::set<int>{0, 3}));
  EXPECT_FALSE(map.nightPixelsUpdated);
  w.sky->DayTime = 22;
  w.Frame();
  w.Frame();  // whichever of the two steps first, night is seen by the second frame
  EXPECT_TRUE(map.nightPixelsUpdated);
  EXPECT_EQ(lit(), (std::set<int>{0, 2}));
}

TEST(GlobalLightmap, OverlappingLightsAddUpAndATexelRoundedOntoTheEdgeIsDropped) {
  Lights l;
  l.map->add_textures = {Stamp(1, 1, {1, 0.2f, 0, 1})};
  const float texel = 1 / (1024 * l.map->kn);  // m
  // A one-texel stamp lands at (u × 1024 + 1.5, v × 1024 - 0.5): here (100.2, 200.1), drawn at (100, 200).
  for (int k = 0; k < 2; ++k) l.Add({98.7f * texel, 0, 200.6f * texel}).intensive = 0.8f;
  l.map->UpdateWhole();
  l.map->DrawNightPixels();
  ASSERT_EQ(l.map->npixel, 2);
  const platform::Color32 sum = l.map->lightmap->GetPixel32(100, 200);
  EXPECT_EQ(sum.r, 255);  // 2 × (1 × 0.8), clamped only by the picture
  EXPECT_EQ(sum.g, 82);   // 2 × (0.2 × 0.8) × 255 = 81.6
  EXPECT_EQ(sum.a, 255);  // 2 × 0.8²
  EXPECT_EQ(l.map->lightmap->GetPixel32(101, 200).a, 0);

  // A candidate at 1023.5 rounds to 1024 (halves to even) and lights nothing, not the first column.
  l.map->newPixels = {{1023.5f, 5, {1, 1, 1, 1}, Mode::on}};
  l.map->DrawNightPixels();
  EXPECT_EQ(l.map->lightmap->GetPixel32(0, 5).a, 0);
  EXPECT_EQ(l.map->lightmap->GetPixel32(1023, 5).a, 0);
  EXPECT_EQ(l.map->lightmap->GetPixel32(100, 200).a, 0);  // the texture was cleared first
}

TEST(GlobalLightmap, ALightThatIsNotRoundIsTurnedAgainstItsHeading) {
  auto arrow = Stamp(4, 4, platform::kClear);
  arrow->SetPixel(3, 2, platform::kWhite);  // pointing along +x from the centre (2, 2)
  const auto turned = GlobalLightmap::RotateImage2(*arrow, -90);
  int lit = 0;
  for (int x = 0; x < 4; ++x) {
    for (int y = 0; y < 4; ++y) lit += turned->GetPixel32(x, y).a > 0 ? 1 : 0;
  }
  EXPECT_EQ(lit, 1);
  EXPECT_EQ(turned->GetPixel32(2, 1).a, 255);  // a quarter turn: +x now points along -y
  EXPECT_EQ(turned->GetPixel32(0, 0).a, 0);

  Lights l;
  l.map->add_textures = {arrow};
  LightObject& sign = l.Add({0, 0, 0});
  sign.axialSymmetry = false;
  sign.transform().SetEulerAngles({0, 90, 0});
  l.map->UpdateWhole();
  ASSERT_EQ(l.map->npixel, 16);
  const auto shining = std::find_if(l.map->newPixels.begin(), l.map->newPixels.end(),
                                    [](const GlobalLightmap::NewPixelInfo& p) { return p.color.a > 0; });
  ASSERT_NE(shining, l.map->newPixels.end());
  EXPECT_EQ(static_cast<int>(shining->x), 2);     // column 2 - 2 + 2
  EXPECT_EQ(static_cast<int>(shining->y), 1023);  // row 1 - 2, wrapped
}

TEST(GlobalLightmap, GivesItsMaterialsTheMapAndReadsNothingWhileItIsEmpty) {
  Lights l;
  auto ground = std::make_shared<platform::Material>(platform::Shader::FromFile("lit"));
  l.map->lmMaterials = {ground};
  LightObject& lamp = l.Add({10, 0, 10}, Mode::night_only);
  l.world.RunFrame(0.02f);  // no sky: it is day
  EXPECT_EQ(l.map->lightmap, nullptr) << "nothing shines, so there is no texture";
  EXPECT_EQ(ground->GetTexture("_GLM"), nullptr);
  EXPECT_EQ(ground->GetFloat("_GLMStrength"), 0);
  lamp.lightSourceMode = Mode::on;
  l.map->dinamic_update = true;
  l.world.RunFrame(0.02f);
  EXPECT_EQ(ground->GetFloat("_GLMStrength"), GlobalLightmap::kDefaultStrength);
  ASSERT_NE(l.map->lightmap, nullptr);
  EXPECT_EQ(ground->GetTexture("_GLM"), l.map->lightmap);
  EXPECT_EQ(ground->GetVector("_GLM_ST"), glm::vec4(2.5e-5f, 2.5e-5f, 2.0f / 1024, 0));
  // The ground may serve the next scene, which has no lightmap of its own.
  l.world.Destroy(l.map->object());
  l.world.RunFrame(0.02f);
  EXPECT_EQ(ground->GetFloat("_GLMStrength"), 0);
}

}  // namespace
}  // namespace talvyn
