// Camera-facing plants, detail switches and map tiles: what each shows at which distance.
#include <gtest/gtest.h>

#include <set>

#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "world/plants/camera_facing.h"
#include "world/plants/detail_switch.h"
#include "world/plants/plant_test_world.h"
#include "world/plants/terrain_square.h"

namespace talvyn {
namespace {

using plants_test::CameraWorld;

platform::MeshRenderer& RendererOn(platform::Object& o) { return o.AddComponent<platform::MeshRenderer>(); }

// The two plants bracket the limit with the sum |dx| + |dz|: 200 + 150 = 350 is hidden, 100 + 150
// = 250 is shown. A straight-line rule would see 250 m and about 180 m, so the first case is the
// one that tells the two rules apart.
TEST(KorVegetable, GroundDistanceDecidesNotTheStraightOne) {
  CameraWorld w;
  // dx 200 and dz 150: 250 m away in a straight line but 350 m over the ground.
  platform::Object& far = w.At("plant", {200, 0, 150});
  // The renderer sits on a child here and on the plant itself below, so both places are covered.
  // It has to exist before KorVegetable is added, because visibility is checked right after
  // AddComponent, with no frame run.
  platform::Object& card = w.world.CreateObject("card", &far.transform());
  RendererOn(card);
  auto& plant = far.AddComponent<KorVegetable>();
  EXPECT_FALSE(plant.visible);
  EXPECT_FALSE(card.GetComponent<platform::MeshRenderer>()->enabled());

  platform::Object& near = w.At("plant", {100, 0, 150});
  auto& renderer = RendererOn(near);
  auto& shown = near.AddComponent<KorVegetable>();
  EXPECT_EQ(shown.r, &renderer);
  EXPECT_TRUE(shown.visible);
  EXPECT_TRUE(renderer.enabled());
}

TEST(KorVegetable, ChecksOnAPeriodOfThreeToSevenFramesFixedAtWakeAndFacesTheCamera) {
  CameraWorld w;
  std::set<int> periods;
  // The set must hold all five periods and nothing else, so the sample has to be large enough that
  // each value turns up as well as small enough to run fast.
  for (int i = 0; i < 60; ++i) {
    platform::Object& o = w.At("plant", {0, 0, 10});
    RendererOn(o);
    periods.insert(o.AddComponent<KorVegetable>().cc_action);
  }
  EXPECT_EQ(periods, (std::set<int>{3, 4, 5, 6, 7}));

  platform::Object& o = w.At("plant", {10, 0, 10});
  RendererOn(o);
  auto& plant = o.AddComponent<KorVegetable>();
  // Overrides the period picked at wake so the frame count is known: two frames leave the plant as
  // it was and the third turns it.
  plant.cc_action = 3;
  w.Frame();
  w.Frame();
  EXPECT_NEAR(glm::dot(o.transform().forward(), glm::vec3(0, 0, 1)), 1, 1e-5);  // not yet turned
  w.Frame();
  EXPECT_NEAR(glm::dot(o.transform().forward(), glm::normalize(glm::vec3(-1, 0, -1))), 1, 1e-5);
  // Walking away: hidden at the next check past `far`, shown again on coming back.
  w.camera->transform().SetPosition({0, 0, -400});
  // Three frames cover one whole period, so exactly one check falls among them. The plant is then
  // 10 + 410 = 420 away.
  for (int i = 0; i < 3; ++i) w.Frame();
  EXPECT_FALSE(plant.visible);
  EXPECT_FALSE(plant.r->enabled());
  w.camera->transform().SetPosition({0, 0, 0});
  for (int i = 0; i < 3; ++i) w.Frame();
  EXPECT_TRUE(plant.visible);
  EXPECT_TRUE(plant.r->enabled());
}

TEST(KorSpriteOpt, AFarOfZeroPutsTheLightOutEveryFrame) {
  CameraWorld w;
  platform::Object& o = w.At("glow", {0, 0, 5});
  auto& renderer = RendererOn(o);
  auto& sprite = o.AddComponent<KorSpriteOpt>();
  w.Frame();
  EXPECT_TRUE(renderer.enabled());
  // The sprite is 5 m away throughout, so only `far` changes the outcome. One frame after each
  // change is enough, unlike the plant above, which waits for its period.
  sprite.far = 0;
  w.Frame();
  EXPECT_FALSE(renderer.enabled());
  sprite.far = 250;
  w.Frame();
  EXPECT_TRUE(renderer.enabled());
}

TEST(LodMaker, APairShowsItsNearMeshItsFarMeshOrNeither) {
  struct Row {
    float distance;
    bool near, far;
  };
  // The rows fall below 100, between 100 and 500, and beyond 500. The maker stands at the camera
  // in all of them, so the choice has to come from how far the meshes are.
  for (const Row& row : {Row{50, true, false}, Row{300, false, true}, Row{600, false, false}}) {
    CameraWorld w;
    platform::Object& maker = w.At("maker", {0, 0, 0});
    auto& lods = maker.AddComponent<LodMaker>();
    lods.Lod1MaxDistance = 500;
    lods.Lod0MaxDistance = 100;
    auto& near = RendererOn(w.At("near", {0, 0, row.distance}));
    auto& far = RendererOn(w.At("far", {0, 0, row.distance}));
    lods.Lods0 = {platform::Handle<platform::MeshRenderer>(&near)};
    lods.Lods1 = {platform::Handle<platform::MeshRenderer>(&far)};
    w.Frame();
    EXPECT_EQ(near.enabled(), row.near) << row.distance;
    EXPECT_EQ(far.enabled(), row.far) << row.distance;
  }
}

TEST(KorLOD2, TheFarSetShowsBeyondTheSquaredDistance) {
  CameraWorld w;
  platform::Object& o = w.At("house", {0, 0, 10});
  auto& lod = o.AddComponent<KorLOD2>();
  // The limit is a square: 400 means 20 m. At 10 m the square is 100 and the near set shows; at 21
  // m it is 441 and the far set takes over.
  lod.l2_sq_distance = 400;
  auto& near = RendererOn(w.At("near", {0, 0, 10}));
  auto& far = RendererOn(w.At("far", {0, 0, 10}));
  lod.meshes_LOD1 = {platform::Handle<platform::MeshRenderer>(&near)};
  lod.meshes_LOD2 = {platform::Handle<platform::MeshRenderer>(&far)};
  w.Frame();
  EXPECT_TRUE(near.enabled());
  EXPECT_FALSE(far.enabled());
  // Moves just the object that holds KorLOD2. Both meshes stay 10 m away, which shows that the
  // holder's distance decides.
  o.transform().SetPosition({0, 0, 21});
  w.Frame();
  EXPECT_FALSE(near.enabled());
  EXPECT_TRUE(far.enabled());
}

struct TileScene {
  TileScene() {
    // The template is stored under "Road/tile" while the square is given "tile", so the folder is
    // not part of tileTemplate.
    w.world.resources().AddTemplate("Road/tile", [](platform::Object&) {});
    square = &w.At("square", {0, 0, 0}).AddComponent<TerrainSquare>();
    square->tileTemplate = "tile";
  }
  CameraWorld w;
  TerrainSquare* square = nullptr;
};

TEST(TerrainSquare, ComesAndGoesByTheSumOfAllThreeAxes) {
  TileScene s;
  s.w.Frame();
  ASSERT_TRUE(s.square->hasTerrain);
  EXPECT_EQ(s.w.world.Find("tile"), s.square->terrain);
  // About 287 m in a straight line, but 450 by the sum of the axes.
  s.w.camera->transform().SetPosition({250, 100, 100});
  s.w.Frame();
  EXPECT_FALSE(s.square->hasTerrain);
  EXPECT_EQ(s.w.world.Find("tile"), nullptr);
  // Exactly at the range neither makes nor drops a tile.
  s.w.camera->transform().SetPosition({200, 100, 100});
  s.w.Frame();
  EXPECT_FALSE(s.square->hasTerrain);
  // The camera is at 200 + 100 + 100 = 400. The tile made by hand must survive the next frame
  // there, which covers the other half of the boundary rule.
  s.square->CreateTerrain();
  s.w.Frame();
  EXPECT_TRUE(s.square->hasTerrain);
}

TEST(TerrainSquare, WhileALevelIsLaidOutOnlyItsSwitchesAct) {
  TileScene s;
  // This object's presence marks layout mode. The camera is at the square's centre, where a tile
  // would appear in play.
  s.w.world.CreateObject("EditorTime");
  s.w.Frame();
  EXPECT_FALSE(s.square->hasTerrain);
  s.square->GenerateNow = true;
  s.w.Frame();
  EXPECT_TRUE(s.square->hasTerrain);
  EXPECT_FALSE(s.square->GenerateNow);
  s.square->DestroyNow = true;
  s.w.Frame();
  EXPECT_FALSE(s.square->hasTerrain);
  EXPECT_FALSE(s.square->DestroyNow);
}

}  // namespace
}  // namespace talvyn
