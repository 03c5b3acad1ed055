/*
 * Checks how recorded plants are built and baked, and how fences, trigger zones, a backdrop, a
 * settling house and a pivot turn behave. ScenePlants works both ways: on a frame it turns its
 * records into child objects once, or on request it writes its children back into records, and one
 * test feeds the output of the second into the first. The other tests mostly call the collision
 * and trigger handlers directly with hand-made arguments, then run a frame for effects that come
 * later. Every test builds a world of its own, so nothing carries over between them.
 */
#include "world/plants/scene_plants.h"

#include <gtest/gtest.h>

#include "core/helpers/t4c.h"
#include "platform/math/rotation.h"
#include "platform/physics/collision.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "world/plants/plant_test_world.h"
#include "world/plants/scenery.h"

namespace talvyn {
namespace {

using plants_test::CameraWorld;

// Plant templates with one child, as the game's plants have.
void AddPlantTemplates(platform::World& world) {
  for (const char* name : {"fir3", "grass1"}) {
    // Templates are registered under "Plants/", while a record's type number and the built
    // object's name use the bare plant name. The child "under" is needed because a record also
    // places and scales the plant's first child.
    world.resources().AddTemplate(std::string("Plants/") + name, [](platform::Object& root) {
      root.world().CreateObject("under", &root.transform());
    });
  }
}

// Fills a record with fixed values the tests can recognise: a yaw of 90 degrees, a plant scale of
// 1.5 and a child scale of 0.5. `at` and `under_at` are both world positions. The type is narrowed
// to one byte, so it has to fit in 0 to 255.
PlantRecord Record(int type, glm::vec3 at, glm::vec3 under_at) {
  PlantRecord r;
  r.plant_type = static_cast<std::uint8_t>(type);
  r.posX = at.x, r.posY = at.y, r.posZ = at.z;
  const glm::quat q = platform::Euler(0, 90, 0);
  r.rotX = q.x, r.rotY = q.y, r.rotZ = q.z, r.rotW = q.w;
  r.scaleX = r.scaleY = r.scaleZ = 1.5f;
  r.under_posX = under_at.x, r.under_posY = under_at.y, r.under_posZ = under_at.z;
  r.under_scaleX = r.under_scaleY = r.under_scaleZ = 0.5f;
  return r;
}

TEST(ScenePlants, MakesEachRecordedPlantOnceAndSkipsUnknownTypes) {
  CameraWorld w;
  AddPlantTemplates(w.world);
  auto& plants = w.At("ScenePlants", {0, 0, 0}).AddComponent<ScenePlants>();
  plants.records = {Record(T4C::GetPlantNumber("fir3"), {10, 1, 20}, {10, 0.5f, 21}), Record(200, {0, 0, 0}, {}),
                    Record(T4C::GetPlantNumber("grass1"), {-4, 0, 3}, {-4, 0, 3})};
  w.Frame();
  // The second frame would double the children if building were not guarded by treesCreated.
  w.Frame();
  platform::Transform& root = plants.transform();
  // Three records give two children: type 200 is skipped without leaving an empty object, so child
  // indices do not line up with record indices after it.
  ASSERT_EQ(root.childCount(), 2);
  platform::Transform& fir = root.child(0);
  EXPECT_EQ(fir.object().name(), "fir3");
  EXPECT_EQ(fir.position(), glm::vec3(10, 1, 20));
  // A yaw of 90 degrees turns forward from +z to +x.
  EXPECT_NEAR(glm::dot(fir.forward(), glm::vec3(1, 0, 0)), 1, 1e-5);
  EXPECT_EQ(fir.localScale(), glm::vec3(1.5f));
  // The child is compared in world space. Its parent is turned and scaled by 1.5, so a position
  // applied as a local one would land elsewhere.
  EXPECT_NEAR(glm::length(fir.child(0).position() - glm::vec3(10, 0.5f, 21)), 0, 1e-4);
  EXPECT_NEAR(fir.child(0).localScale().x, 0.5f, 1e-6);
  EXPECT_EQ(root.child(1).object().name(), "grass1");
  EXPECT_TRUE(plants.treesCreated);
}

TEST(ScenePlants, BakesItsChildrenAndRebuildsThemTheSame) {
  CameraWorld w;
  AddPlantTemplates(w.world);
  auto& plants = w.At("ScenePlants", {0, 0, 0}).AddComponent<ScenePlants>();
  // Must be set before the first frame, or the scene would count as not yet built.
  plants.treesCreated = true;  // laid out by hand, nothing to build
  platform::Object* fir = w.world.Instantiate("Plants/fir3", {5, 2, 7}, platform::Euler(0, 30, 0), &plants.transform());
  // Moves the child away from its template position, so the baked record has to come from the
  // object as it stands and not from the template.
  fir->transform().child(0).SetPosition({5, 1, 8});
  plants.CreateData = true;
  w.Frame();
  ASSERT_EQ(plants.records.size(), 1u);
  EXPECT_TRUE(plants.DataCreated);
  const PlantRecord& r = plants.records[0];
  EXPECT_EQ(r.plant_type, T4C::GetPlantNumber("fir3"));
  EXPECT_EQ(glm::vec3(r.posX, r.posY, r.posZ), glm::vec3(5, 2, 7));
  EXPECT_NEAR(glm::length(glm::vec3(r.under_posX, r.under_posY, r.under_posZ) - glm::vec3(5, 1, 8)), 0, 1e-4);

  // A second world shares nothing with the first but the copied records, so a match proves that
  // the records alone are enough to restore the plants.
  CameraWorld again;
  AddPlantTemplates(again.world);
  auto& rebuilt = again.At("ScenePlants", {0, 0, 0}).AddComponent<ScenePlants>();
  // treesCreated is left at its default here, so the next frame builds from the records.
  rebuilt.records = plants.records;
  again.Frame();
  platform::Transform& copy = rebuilt.transform().child(0);
  EXPECT_NEAR(glm::length(copy.position() - fir->transform().position()), 0, 1e-4);
  EXPECT_NEAR(glm::dot(copy.forward(), fir->transform().forward()), 1, 1e-5);
}

TEST(ScenePlants, ASceneSavedWithDataDroppedLosesItsRecordsAfterBuildingAndKeepsItsPlants) {
  CameraWorld w;
  AddPlantTemplates(w.world);
  auto& plants = w.At("ScenePlants", {0, 0, 0}).AddComponent<ScenePlants>();
  plants.records = {Record(T4C::GetPlantNumber("grass1"), {1, 0, 1}, {1, 0, 1})};
  // Records together with DataCreated already set at the start stand for a saved scene whose data
  // is to be dropped. The order matters: the plant is built from the record first, and then the
  // list is emptied and the flag reset.
  plants.DataCreated = true;
  w.Frame();
  EXPECT_TRUE(plants.records.empty());
  EXPECT_FALSE(plants.DataCreated);
  EXPECT_EQ(plants.transform().childCount(), 1);
}

TEST(ScenePlants, AChildThatIsNoPlantIsBakedWithATypeThatIsNeverBuilt) {
  CameraWorld w;
  auto& plants = w.At("ScenePlants", {0, 0, 0}).AddComponent<ScenePlants>();
  w.world.CreateObject("stone", &plants.transform());
  // Called directly and not through the CreateData switch, so no frame runs. The stone also has no
  // child of its own, which baking has to cope with.
  plants.CreateAData();
  ASSERT_EQ(plants.records.size(), 1u);
  EXPECT_EQ(plants.records[0].plant_type, 255);  // not a plant: never rebuilt
}

TEST(Fence, ACarHittingHardEnoughBreaksThePieceLoose) {
  struct Row {
    float mass, speed;
    bool breaks;
  };
  // Force is mass times relative speed, and it must exceed 1: 1000 × 0.5 = 500 breaks the piece, 1
  // × 1.0 = 1 holds, 1 × 1.01 breaks it.
  for (const Row& row : {Row{1000, 0.5f, true}, Row{1, 0.5f, false}, Row{1, 1.0f, false}, Row{1, 1.01f, true}}) {
    CameraWorld w;
    platform::Object& piece = w.At("fence", {0, 0, 0});
    auto& fence = piece.AddComponent<Fence>();
    auto& car = w.At("car", {0, 0, 5}).AddComponent<platform::Rigidbody>();
    car.SetMass(row.mass);
    platform::Collision hit;
    hit.rigidbody = &car;
    hit.relativeVelocity = {0, 0, -row.speed};
    fence.OnCollisionEnter(hit);
    // Read before the frame, because a piece that breaks loses its Fence component, and `fence`
    // must not be used after that.
    EXPECT_NEAR(fence.force, row.mass * row.speed, 1e-3);
    w.Frame();
    auto* body = piece.GetComponent<platform::Rigidbody>();
    EXPECT_EQ(body != nullptr, row.breaks) << row.mass << " " << row.speed;
    if (body) {
      EXPECT_FLOAT_EQ(body->mass(), 200);
    }
    // The Fence goes exactly when the body arrives, so a loose piece cannot break a second time.
    EXPECT_EQ(piece.GetComponent<Fence>() == nullptr, row.breaks);
  }
}

TEST(Fence, AHitFromSomethingWithoutABodyDoesNothing) {
  CameraWorld w;
  platform::Object& piece = w.At("fence", {0, 0, 0});
  auto& fence = piece.AddComponent<Fence>();
  platform::Collision hit;
  // At a speed of 100, any mass above 0.01 would break the piece, so what stops it is the missing
  // rigidbody.
  hit.relativeVelocity = {0, 0, 100};
  fence.OnCollisionEnter(hit);
  w.Frame();
  EXPECT_EQ(piece.GetComponent<platform::Rigidbody>(), nullptr);
}

TEST(Backdrop, KeepsAheadOfTheCarAndALittleLower) {
  CameraWorld w;
  platform::Object& car = w.At("car", {10, 3, 40});
  auto& backdrop = w.At("far_forest", {0, 0, 0}).AddComponent<far_forest_obtacle>();
  backdrop.car = &car.transform();
  w.Frame();
  // From the car at (10, 3, 40): the same x, 2 m lower, and 150 m further along +z.
  EXPECT_EQ(backdrop.transform().position(), glm::vec3(10, 1, 190));
}

TEST(TriggerZones, HideTheirObjectsWhileSomethingIsInsideAndShowTheirOwnRenderer) {
  CameraWorld w;
  platform::Object& house = w.At("house", {0, 0, 0});
  auto& wall = house.AddComponent<platform::MeshRenderer>();
  auto& roof = w.world.CreateObject("roof", &house.transform()).AddComponent<platform::MeshRenderer>();
  platform::Object& zone = w.At("zone", {0, 0, 0});
  auto& hide = zone.AddComponent<DisableObjects>();
  hide.theObject = &house;
  auto& sign = zone.AddComponent<platform::MeshRenderer>();
  // Added after the sign's renderer, because the toggle switches that renderer off as soon as it
  // is added, which is checked before any frame.
  auto& toggle = zone.AddComponent<ToggleObjectTrigger>();
  EXPECT_FALSE(sign.enabled());
  w.Frame();
  auto& car = w.At("car", {0, 0, 0}).AddComponent<platform::BoxCollider>();
  // Both handlers get the same collider but act in opposite ways: the house and its child roof
  // disappear while the zone's own sign appears. Leaving reverses both.
  hide.OnTriggerEnter(car);
  toggle.OnTriggerEnter(car);
  EXPECT_FALSE(wall.enabled());
  EXPECT_FALSE(roof.enabled());
  EXPECT_TRUE(sign.enabled());
  hide.OnTriggerExit(car);
  toggle.OnTriggerExit(car);
  EXPECT_TRUE(wall.enabled());
  EXPECT_TRUE(roof.enabled());
  EXPECT_FALSE(sign.enabled());
}

TEST(KorHouse, SettlesOnTheTerrainOnceAskedAndIgnoresOtherLayers) {
  CameraWorld w;
  // A slope rising along z, 40 m a side, on the terrain layer; a flat roof above it on another layer.
  platform::Object& ground = w.At("ground", {0, 0, 0});
  ground.SetLayer(10);
  ground.AddComponent<platform::MeshCollider>().SetMesh({{-20, -4, -20}, {-20, 4, 20}, {20, -4, -20}, {20, 4, 20}},
                                                        {0, 1, 2, 2, 1, 3});
  platform::Object& roof = w.At("roof", {0, 0, 0});
  roof.AddComponent<platform::MeshCollider>().SetMesh({{-5, 8, -5}, {-5, 8, 5}, {5, 8, -5}, {5, 8, 5}},
                                                      {0, 1, 2, 2, 1, 3});
  // The slope's height is z / 5, so at z = 5 the ground is at 1 and the house comes to rest at
  // 1.02, just above it. The roof at height 8 spans this spot as well and must not be taken for
  // ground.
  platform::Object& house = w.At("house", {2, 6, 5});
  auto& settle = house.AddComponent<KorHouse>();
  w.Frame();
  EXPECT_EQ(house.transform().position(), glm::vec3(2, 6, 5));  // not asked yet
  settle.SetNow = true;
  w.Frame();
  EXPECT_FALSE(settle.SetNow);
  EXPECT_NEAR(house.transform().position().y, 1.02f, 1e-3);
  EXPECT_NEAR(house.transform().position().x, 2, 1e-5);
  // A rise of 1 in 5 along z has the normal (0, 5, -1), so the house tilts with the slope as well
  // as dropping onto it.
  EXPECT_NEAR(glm::dot(house.transform().up(), glm::normalize(glm::vec3(0, 5, -1))), 1, 1e-4);
}

TEST(TransformExtensions, TurnsAboutAPivot) {
  CameraWorld w;
  platform::Object& o = w.At("o", {2, 0, 0});
  // The pivot is away from the object, so both its position and its facing must change. The
  // expected values use the same rotation, which keeps the test independent of the turning
  // direction.
  TransformExtensions::RotateAround(o.transform(), glm::vec3(0), platform::Euler(0, 90, 0));
  EXPECT_NEAR(glm::length(o.transform().position() - platform::Euler(0, 90, 0) * glm::vec3(2, 0, 0)), 0, 1e-5);
  EXPECT_NEAR(glm::dot(o.transform().forward(), platform::Euler(0, 90, 0) * glm::vec3(0, 0, 1)), 1, 1e-5);
}

}  // namespace
}  // namespace talvyn
