// The forest planting tools on a small layout: a flat field of grass with an asphalt road across it, laid out
// (not played) as a designer has it.
#include "world/plants/forest_placement.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/mesh_collider.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "world/plants/layout_mode.h"
#include "world/traffic/kor_road.h"

namespace talvyn {
namespace {

using platform::Object;

// Surface puts each of its squares on this layer; the wall in the roadside test is not put on it.
constexpr int kTerrain = 10;

// Places are judged by the name of the material drawn under them, so the name is what matters here
// and the shader is just a filler needed to construct one.
std::shared_ptr<platform::Material> Named(const char* name) {
  auto material = std::make_shared<platform::Material>(platform::Shader::FromFile("unlit"));
  material->SetName(name);
  return material;
}

struct Layout {
  Layout() {
    // The planting tools act on their switches while this object exists. The last test destroys it
    // to turn the same layout into a level in play.
    world.CreateObject(plants::kEditorTimeObject);
    Surface("field", Named("Grass_meadow"), {0, 0, 0}, 400);
    plants = &world.CreateObject("ScenePlants");
  }
  // A flat square of ground, its top at `centre`, drawn in `material`.
  Object& Surface(const char* name, std::shared_ptr<platform::Material> material, glm::vec3 centre, float size,
                  float length = 0) {
    Object& o = world.CreateObject(name);
    o.SetLayer(kTerrain);
    o.transform().SetPosition(centre);
    // A length of 0 gives a square. A size of 8 with a length of 240 gives a strip reaching 4 m
    // either side in x and 120 m either way in z.
    const float hx = size / 2, hz = (length > 0 ? length : size) / 2;
    // The four corners are shared by two triangles, both wound so that the cross product of their
    // edges points up (+y). Keep the order if the corners change, or the ground may face down.
    o.AddComponent<platform::MeshCollider>().SetMesh({{-hx, 0, -hz}, {-hx, 0, hz}, {hx, 0, hz}, {hx, 0, -hz}},
                                                     {0, 1, 2, 0, 2, 3});
    // With a null material no renderer is added at all, which leaves a collider that can be hit
    // but shows nothing.
    if (material) o.AddComponent<platform::MeshRenderer>().SetSharedMaterial(std::move(material));
    return o;
  }
  // "Road1" straight along +z, a nav point every 20 m.
  KorRoad& Road(int navs) {
    Object& road = world.CreateObject("Road1");
    auto& kor_road = road.AddComponent<KorRoad>();
    // Navs are added in order of z, and neighbours bound one segment: 10 points give 9 segments,
    // from z = 0 to z = 180.
    for (int i = 0; i < navs; ++i) {
      Object& nav = world.CreateObject("Nav" + std::to_string(i), &road.transform());
      nav.transform().SetPosition({0, 0.1f, 20.f * static_cast<float>(i)});
      kor_road.Navs.emplace_back(nav.transform());
    }
    return kor_road;
  }

  platform::World world;
  Object* plants;
};

TEST(ForestAroundRoad, TriesAShareOfTheRoadsideTreesOnEachSideOfEverySegmentOffTheAsphalt) {
  Layout layout;
  // The asphalt covers x from -4 to 4 and z from -20 to 220, past both ends of the nav points. It
  // lies 0.1 m above the field so that a ray from above meets it before the grass.
  layout.Surface("road", Named("ASPHALT_main"), {0, 0.1f, 100}, 8, 240);
  // A wall 10 m to the right: roadside trees there stand short of it.
  Object& wall = layout.world.CreateObject("wall");
  // A box 1 m thick centred at 10.5 has its near face at x = 10, which is the right-hand limit
  // checked below. It is 300 m long, so it runs beside all the segments.
  wall.transform().SetPosition({10.5f, 2, 100});
  wall.AddComponent<platform::BoxCollider>().SetSize({1, 4, 300});
  layout.Road(10);
  auto& tool = layout.world.CreateObject("forest").AddComponent<ForestAroundRoad>();
  tool.TreeCount = 95;
  tool.SideMaxDistance = 30;
  const std::vector<PlantPlace> places = tool.CreateTrees();
  ASSERT_EQ(places.size(), 9u * 2 * 9) << "95 / 10 nav points: 9 a side on each of 9 segments";
  int left = 0;
  for (std::size_t i = 0; i < places.size(); ++i) {
    const glm::vec3 p = places[i].position;
    // Places come in blocks of nine, left block first: indices 0 to 8 are left, 9 to 17 right, 18
    // to 26 left again on the next segment. The checks below depend on this order.
    const bool left_side = (i / 9) % 2 == 0;
    left += left_side ? 1 : 0;
    EXPECT_LE(p.x, left_side ? 0 : 10) << i;
    EXPECT_GE(p.x, left_side ? -30 : 0) << i;
    // Refused places stay in the list with accepted set to false, so the count above includes
    // those on the asphalt.
    EXPECT_EQ(places[i].accepted, std::abs(p.x) >= 4) << "the road's material is refused in any case: " << p.x;
  }
  EXPECT_EQ(left, 81);
  EXPECT_EQ(layout.plants->transform().childCount(), 0) << "picking places makes no plants";
}

TEST(ForestAroundRoad, RefusesPlacesWithoutADrawnSurfaceOrOnAnExcludedMaterial) {
  Layout layout;
  auto& tool = layout.world.CreateObject("forest").AddComponent<ForestAroundRoad>();
  // These three patches lie 0.2 m above the field, so they are hit first and their own material
  // decides instead of the meadow's.
  layout.Surface("yard", Named("Plitka_1 Yard"), {50, 0.2f, 0}, 10);
  layout.Surface("hidden", nullptr, {-50, 0.2f, 0}, 10);
  layout.Surface("lawn", Named(""), {0, 0.2f, 50}, 10);
  EXPECT_TRUE(tool.PlaceIsValid({0, 0, -50}));
  EXPECT_FALSE(tool.PlaceIsValid({50, 0, 0})) << "words match in lower case";
  EXPECT_FALSE(tool.PlaceIsValid({-50, 0, 0})) << "a collider that draws nothing";
  EXPECT_TRUE(tool.PlaceIsValid({0, 0, 50})) << "a material without a name";
  EXPECT_FALSE(tool.PlaceIsValid({0, -40, 0})) << "nothing within 50 m below the ray's start";
}

TEST(MapForestGenerator, SpreadsEachKindOverItsTexelsByItsDensity) {
  Layout layout;
  Object& tool_object = layout.world.CreateObject("generator");
  // The children "Zero" and "Max" mark the corners of the mapped area. Zero stays at the origin
  // and Max goes to (30, 0, 20), so a 3 × 2 map has texels of 10 m by 10 m.
  layout.world.CreateObject("Zero", &tool_object.transform());
  layout.world.CreateObject("Max", &tool_object.transform()).transform().SetPosition({30, 0, 20});
  auto& tool = tool_object.AddComponent<MapForestGenerator>();
  const platform::Color fir{0, 0.5f, 0, 1}, both{0.5f, 0.5f, 0, 1}, grass{0, 1, 0, 1}, bare{1, 1, 1, 1};
  tool.FirMapColor = fir;
  tool.TreePlusBushMapColor = both;
  tool.GrassMapColor = grass;
  tool.TreeMapColor = {0, 0, 1, 1};
  tool.BushMapColor = {1, 0, 0, 1};
  tool.SunFlowerMapColor = {1, 1, 0, 1};
  tool.map_tex = std::make_shared<platform::Texture>(3, 2);
  // The second texel is slightly off the fir colour, by up to 0.015 a channel, and has an alpha of
  // 0.2 instead of 1. It still counts as fir, so matching has a tolerance and disregards alpha.
  const platform::Color texels[2][3] = {{fir, {0.01f, 0.51f, 0.015f, 0.2f}, both}, {grass, bare, bare}};
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) tool.map_tex->SetPixel(x, y, texels[y][x]);
  }
  tool.TotalFirCount = 5;        // 2.5 a texel: 2 on each
  tool.TotalTreeCount = 1;       // the tree-and-bush texel counts as a tree's
  tool.TotalBushCount = 0;       // and a bush's, but none is wanted
  tool.TotalSunFlowerCount = 3;  // no texel: none
  const std::vector<PlantPlace> places = tool.CreateTrees();
  // Two fir texels, one grass texel, and the shared texel counted once for trees and once for
  // bushes. The two bare texels match no kind.
  EXPECT_EQ(tool.texels, (std::array<int, 5>{2, 1, 1, 1, 0}));
  // Density is the wanted total over the texel count, in floating point: 3 / 0 gives infinity. A
  // kind without texels must still yield no places.
  EXPECT_TRUE(std::isinf(tool.density[MapForestGenerator::kSunFlower]));
  EXPECT_EQ(tool.density[MapForestGenerator::kGrass], 0);
  // Two firs on each of two texels and one tree on the shared one: 2 × 2 + 1 = 5.
  ASSERT_EQ(places.size(), 5u);
  // Texel (x, y) covers 10 m squares from ((x - 1) × 10, (y - 1) × 10).
  const int expected_x[] = {0, 0, 1, 1, 2};
  // Places follow the texels along the first row: two in x = 0, two in x = 1, and the tree in x =
  // 2, which spans 10 to 20 m. Since that row has y = 0, z stays between -10 and 0 for all of
  // them.
  for (std::size_t i = 0; i < places.size(); ++i) {
    EXPECT_TRUE(places[i].accepted);
    EXPECT_GE(places[i].position.x, (expected_x[i] - 1) * 10.f) << i;
    EXPECT_LE(places[i].position.x, expected_x[i] * 10.f) << i;
    EXPECT_GE(places[i].position.z, -10.f);
    EXPECT_LE(places[i].position.z, 0.f);
  }
}

TEST(MapForestGenerator, APointOffTheGrassFallsToTheOriginWhereAPlantAlreadyStands) {
  Layout layout;
  // Renaming the whole field's material leaves no grass anywhere, so whichever point is picked in
  // the texel is off the grass.
  layout.world.Find("field")->GetComponent<platform::MeshRenderer>()->SetSharedMaterial(Named("sand"));
  Object& tool_object = layout.world.CreateObject("generator");
  layout.world.CreateObject("Zero", &tool_object.transform());
  layout.world.CreateObject("Max", &tool_object.transform()).transform().SetPosition({10, 0, 10});
  auto& tool = tool_object.AddComponent<MapForestGenerator>();
  tool.map_tex = std::make_shared<platform::Texture>(1, 1);
  tool.map_tex->SetPixel(0, 0, tool.FirMapColor);
  tool.TotalFirCount = 1;
  // A fir at (1, 0, 1) is about 1.41 m from the origin, inside the 3 m spacing, so the fallback
  // position is refused too.
  tool.AddCreatedTreeToPosArray({1, 0, 1});
  const std::vector<PlantPlace> places = tool.CreateTrees();
  ASSERT_EQ(places.size(), 1u);
  EXPECT_EQ(places[0].position, glm::vec3(0));
  EXPECT_FALSE(places[0].accepted) << "within 3 m of a fir";
}

TEST(PlantingTools, ClearTheScenePlantsWhenSwitchedOffAndOnlyWhileTheLevelIsLaidOut) {
  Layout layout;
  auto& tool = layout.world.CreateObject("forest").AddComponent<ForestAroundRoad>();
  for (int i = 0; i < 3; ++i) layout.world.CreateObject("fir", &layout.plants->transform());
  tool.Trees = true;
  // This frame lets the tool see the switch on before it goes off. It also shows that switching on
  // removes nothing.
  layout.world.RunFrame(0.02f);
  EXPECT_EQ(layout.plants->transform().childCount(), 3);
  tool.Trees = false;
  layout.world.RunFrame(0.02f);
  EXPECT_EQ(layout.plants->transform().childCount(), 0);

  layout.world.CreateObject("grass", &layout.plants->transform());
  // A one-shot switch: the tool clears it after acting, so a later frame does not delete again.
  tool.BrutalDeleteAllTrees = true;
  layout.world.RunFrame(0.02f);
  EXPECT_FALSE(tool.BrutalDeleteAllTrees);
  EXPECT_EQ(layout.plants->transform().childCount(), 0);

  // In play the switches are the designer's alone and do nothing.
  layout.world.DestroyImmediate(*layout.world.Find(plants::kEditorTimeObject));
  layout.world.CreateObject("grass", &layout.plants->transform());
  tool.BrutalDeleteAllTrees = true;
  layout.world.RunFrame(0.02f);
  EXPECT_TRUE(tool.BrutalDeleteAllTrees);
  EXPECT_EQ(layout.plants->transform().childCount(), 1);
}

}  // namespace
}  // namespace talvyn
