/*
 * Checks the plant prefabs and the functions that scatter them over a level. Each test builds its
 * own PlantWorld, so plants and records from one never reach another. The first two tests
 * instantiate the plants one at a time and destroy each before the next. The others have
 * PlantForest or PlantMeadow fill the records of a ScenePlants component, asking a ground callback
 * for the height at each place, and then check those records. Only the last test runs a frame on
 * them, after which the component has one child for each record.
 */
#include "content/plants/plants_content.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/plants/plant_looks.h"
#include "content/plants/planting.h"
#include "core/helpers/t4c.h"
#include "platform/render/camera.h"
#include "platform/render/lod_group.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/null_renderer.h"
#include "world/plants/camera_facing.h"
#include "world/plants/scene_plants.h"
#include "world/plants/tree.h"

namespace talvyn::content {
namespace {

// Registration comes first, since the tests instantiate plants by name straight after
// construction. The camera stands 12 m back along -z at 1.5 m, from where the first test expects a
// plant at the origin to be drawn.
struct PlantWorld {
  PlantWorld() {
    RegisterPlants(world);
    platform::Object& eye = world.CreateObject("Cam");
    eye.SetTag("MainCamera");
    eye.transform().SetPosition({0, 1.5f, -12});
    eye.AddComponent<platform::Camera>();
  }
  platform::World world;
};

// The name is tried before the look: fir11 gives kTreesLayer without a lookup. A name that has no
// look ends on kGrassLayer, as flowers do.
int ExpectedLayer(std::string_view name) {
  if (name.starts_with("fir") || name.starts_with("tree")) return kTreesLayer;
  const PlantLook* look = FindPlantLook(name);
  return look && (look->kind == PlantKind::kBush || look->kind == PlantKind::kFern || look->kind == PlantKind::kReed)
             ? kUnderPlantsLayer
             : kGrassLayer;
}

TEST(Plants, EveryPlantOfTheListIsRegisteredAndDrawsOnItsLayer) {
  PlantWorld w;
  platform::NullRenderer renderer;
  // The records' plant_type indexes this same list, so each name in it must have a prefab under
  // kPlantsFolder.
  for (std::string_view name : T4C::plants) {
    SCOPED_TRACE(std::string(name));
    platform::Object* plant = w.world.Instantiate(std::string(kPlantsFolder) + std::string(name));
    ASSERT_NE(plant, nullptr);
    plant->transform().SetPosition({0, 0, 0});
    const auto renderers = plant->GetComponentsInChildren<platform::MeshRenderer>(true);
    ASSERT_FALSE(renderers.empty());
    for (const platform::MeshRenderer* r : renderers) {
      ASSERT_TRUE(r->sharedMesh);
      EXPECT_GT(r->sharedMesh->triangleCount(), 0);
      ASSERT_TRUE(r->sharedMaterial());
      EXPECT_TRUE(r->sharedMaterial()->HasProperty("_Cutoff"));  // cut-out foliage
      EXPECT_TRUE(r->sharedMaterial()->mainTexture());
      EXPECT_EQ(r->object().layer(), ExpectedLayer(name));
    }
    // Its first child stands where the plant does, so the baked records can place it.
    const platform::Transform& first = plant->transform().child(0);
    EXPECT_EQ(first.localPosition(), glm::vec3(0));
    EXPECT_EQ(first.localScale(), glm::vec3(1));
    w.world.RunFrame(0.02f);
    renderer.Render(w.world);
    bool drawn = false;
    // One visible renderer is enough, because a tree's near and far detail need not be drawn
    // together.
    for (const platform::MeshRenderer* r : renderers) drawn |= r->isVisible();
    EXPECT_TRUE(drawn);
    // The next plant takes the same spot. The pointers in renderers are dead from here on.
    w.world.DestroyImmediate(*plant);
  }
}

TEST(Plants, TreesSwayWithNearAndFarDetailAndSmallPlantsFaceTheCamera) {
  PlantWorld w;
  for (const PlantLook& look : PlantLooks()) {
    SCOPED_TRACE(std::string(look.name));
    platform::Object* plant = w.world.Instantiate(std::string(kPlantsFolder) + std::string(look.name));
    ASSERT_NE(plant, nullptr);
    if (IsTree(look.kind)) {
      const Tree* tree = plant->GetComponent<Tree>();
      ASSERT_NE(tree, nullptr);
      EXPECT_TRUE(tree->trunk && tree->leaves);
      const auto* group = plant->GetComponent<platform::LodGroup>();
      ASSERT_NE(group, nullptr);
      EXPECT_EQ(group->levels().size(), 2u);
      // Broadleaves fan their leaf cards; conifers' tiers stay put.
      const bool broadleaf = look.kind == PlantKind::kBroadleaf || look.kind == PlantKind::kBirch;
      // A broadleaf or birch has enableLeaves set and at least one branch; any other tree has
      // neither.
      EXPECT_EQ(tree->enableLeaves, broadleaf);
      EXPECT_EQ(tree->branches.empty(), !broadleaf);
    } else {
      EXPECT_NE(plant->GetComponent<KorVegetable>(), nullptr);
    }
    w.world.DestroyImmediate(*plant);
  }
}

// A straight road along z from 0 to 400 m.
const std::vector<glm::vec3> kRoad{{0, 0, 0}, {0, 0, 100}, {0, 0, 200}, {0, 0, 300}, {0, 0, 400}};

// Ignores the place it is asked about and never refuses one. The height is captured by value, so
// the callback can outlive this call.
GroundAt Flat(float height) {
  return [height](glm::vec2) { return std::optional<float>(height); };
}

TEST(Planting, AForestStripStandsBesideTheRoadOnItsSideAndWithinItsDepth) {
  PlantWorld w;
  auto& plants = w.world.CreateObject("ScenePlants").AddComponent<ScenePlants>();
  const int added = PlantForest(plants, {.path = kRoad, .side = -1, .nearEdge = 15, .depth = 40}, Flat(2));
  // The component starts with no records, so the returned count must equal the whole list.
  ASSERT_EQ(added, static_cast<int>(plants.records.size()));
  EXPECT_GT(added, 200);
  int trees = 0;
  for (const PlantRecord& r : plants.records) {
    // Stops the test before the index is used on the list of names below.
    ASSERT_LT(r.plant_type, T4C::plants.size());
    EXPECT_LT(r.posX, 0);  // left of the direction of travel
    EXPECT_EQ(r.posY, 2);
    const std::string_view name = T4C::plants[r.plant_type];
    // Undergrowth and saplings grow a little in front of the first trees.
    const bool sapling = name == "fir11" || name == "tree9";
    if ((name.starts_with("fir") || name.starts_with("tree")) && !sapling) {
      ++trees;
      // The road lies at x = 0, so -posX is the distance from it. The 1e-3 leaves room for float
      // rounding.
      EXPECT_GE(-r.posX, 15 - 1e-3);
    } else {
      EXPECT_GE(-r.posX, 10 - 1e-3);
    }
    // The near edge plus the depth: 15 + 40 = 55 m.
    EXPECT_LE(-r.posX, 55 + 1e-3);
  }
  // About 260 trees a hectare over 400 m by 40 m, the edge thinner.
  EXPECT_GT(trees, 250);
  // 400 m by 40 m is 1.6 hectares, and 1.6 * 260 = 416 trees, fewer with the thin edge. Saplings
  // are not in the count.
  EXPECT_LT(trees, 480);
}

TEST(Planting, TheSameSeedPlantsTheSameForestAndTheGroundCanRefusePlaces) {
  PlantWorld w;
  auto& a = w.world.CreateObject("A").AddComponent<ScenePlants>();
  auto& b = w.world.CreateObject("B").AddComponent<ScenePlants>();
  const ForestStrip strip{.path = kRoad, .seed = 5};
  PlantForest(a, strip, Flat(0));
  PlantForest(b, strip, Flat(0));
  // The loop indexes both lists by the length of the first, so unequal sizes must stop the test
  // here.
  ASSERT_EQ(a.records.size(), b.records.size());
  for (std::size_t i = 0; i < a.records.size(); ++i) {
    EXPECT_EQ(a.records[i].plant_type, b.records[i].plant_type);
    // Compared exactly, without a tolerance: the same seed has to repeat the same numbers.
    EXPECT_EQ(a.records[i].posX, b.records[i].posX);
  }
  auto& c = w.world.CreateObject("C").AddComponent<ScenePlants>();
  // A stream crosses the forest between 100 and 150 m.
  PlantForest(c, strip, [](glm::vec2 xz) { return xz.y > 100 && xz.y < 150 ? std::nullopt : std::optional<float>(0); });
  EXPECT_LT(c.records.size(), a.records.size());
  // Both bounds are exclusive, as in the callback, so a plant at exactly 100 or 150 m is allowed.
  for (const PlantRecord& r : c.records) EXPECT_FALSE(r.posZ > 100 && r.posZ < 150);
}

TEST(Planting, AMeadowIsMostlyGrassWithFlowersAndStaysInsideItsRectangle) {
  PlantWorld w;
  auto& plants = w.world.CreateObject("ScenePlants").AddComponent<ScenePlants>();
  // The rectangle is 100 m by 100 m, one hectare, so 500 plants a hectare means at least 500
  // records.
  const int added = PlantMeadow(plants, {.min = {10, 10}, .max = {110, 110}, .plantsPerHectare = 500}, Flat(0));
  EXPECT_GE(added, 500);
  int flowers = 0;
  for (const PlantRecord& r : plants.records) {
    EXPECT_TRUE(r.posX >= 10 && r.posX <= 110 && r.posZ >= 10 && r.posZ <= 110);
    const PlantLook* look = FindPlantLook(T4C::plants[r.plant_type]);
    ASSERT_NE(look, nullptr);
    flowers += look->kind == PlantKind::kFlower || look->kind == PlantKind::kSunflower;
  }
  // Of 500 plants, 75 to 200 flowers is 15 to 40 percent.
  EXPECT_GT(flowers, 75);
  EXPECT_LT(flowers, 200);
}

TEST(Planting, RecordsBuildIntoPlantsWhenTheLevelStarts) {
  PlantWorld w;
  auto& plants = w.world.CreateObject("ScenePlants").AddComponent<ScenePlants>();
  PlantMeadow(plants, {.min = {0, 0}, .max = {30, 30}}, Flat(1));
  const int count = static_cast<int>(plants.records.size());
  ASSERT_GT(count, 0);
  w.world.RunFrame(0.02f);
  // The records turn into child objects during the frame above; the height of 1 comes from
  // Flat(1).
  EXPECT_EQ(plants.transform().childCount(), count);
  EXPECT_EQ(plants.transform().child(0).position().y, 1);
}

}  // namespace
}  // namespace talvyn::content
