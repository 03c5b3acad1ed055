// The highways' moving and breakable dressing as the game loads it: the power line's wires hang from tower to
// tower, the biplane's trigger sends one plane across once the car passes, and a fence piece that a car runs
// into comes loose.
#include <gtest/gtest.h>

#include "content/roads/highway.h"
#include "content/roads/road_row.h"
#include "platform/math/rotation.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "road_world_fixture.h"
#include "world/effects/plane_flight.h"
#include "world/effects/wire.h"
#include "world/level/game_control.h"
#include "world/plants/scenery.h"

namespace talvyn::content {
namespace {

constexpr float kFrame = 0.02f;  // s

platform::Object& PlayerCar(platform::World& world) {
  auto* level = world.Find<GameControl>(GameControl::kObjectName);
  EXPECT_NE(level, nullptr);
  platform::Object* car = level->car.get();
  EXPECT_NE(car, nullptr);
  return *car;
}

// Puts the car at `at` facing `forward` and sets it rolling at `speed`.
void Launch(platform::Object& car, glm::vec3 at, glm::vec3 forward, float speed) {
  car.transform().SetPositionAndRotation(at, platform::LookRotation(forward));
  auto* body = car.GetComponent<platform::Rigidbody>();
  ASSERT_NE(body, nullptr);
  body->SetVelocity(forward * speed);
  body->SetAngularVelocity(glm::vec3(0));
}

TEST(RoadDressing, EachWireOfThePowerLineRunsFromOneTowerToTheNext) {
  LoadedScene scene = LoadScene("way3");
  const std::vector<Provod*> wires = scene.world->FindObjectsOfType<Provod>();
  ASSERT_GT(wires.size(), 40u);
  for (const Provod* wire : wires) {
    ASSERT_TRUE(wire->tower1 && wire->tower2);
    const platform::Transform* from = wire->tower1->Find(wire->place + "_out");
    const platform::Transform* to = wire->tower2->Find(wire->place + "_in");
    ASSERT_TRUE(from && to);
    // The model's ends, where its 100 m at scale 1 reach after the stretch.
    const platform::Transform& t = wire->transform();
    const glm::vec3 half = t.forward() * (wire->length * t.localScale().z / 2);
    EXPECT_LT(glm::distance(t.position() - half, from->position()), 0.01f);
    EXPECT_LT(glm::distance(t.position() + half, to->position()), 0.01f);
    EXPECT_GT(glm::distance(from->position(), to->position()), 60);
  }
}

TEST(RoadDressing, PassingTheTriggerSendsOneBiplaneAcrossTheRoad) {
  LoadedScene scene = LoadScene("way3");
  platform::World& world = *scene.world;
  platform::Object* gate = world.Find("PlaneTrigger");
  ASSERT_NE(gate, nullptr);
  platform::Object& car = PlayerCar(world);
  const glm::vec3 ahead = gate->transform().forward();
  for (int pass = 0; pass < 2; ++pass) {
    Launch(car, gate->transform().position() - ahead * 10.f, ahead, 20);
    for (int frame = 0; frame < 60; ++frame) world.RunFrame(kFrame);
  }
  const std::vector<KorPlane*> planes = world.FindObjectsOfType<KorPlane>();
  ASSERT_EQ(planes.size(), 1u) << "once per level";
  EXPECT_TRUE(planes[0]->valid);
  platform::Handle<platform::Object> plane(planes[0]->object());
  const glm::vec3 start = plane->transform().position();
  EXPECT_GT(start.y, 25) << "over the fields, not along them";
  for (int frame = 0; frame < 1500 && plane; ++frame) world.RunFrame(kFrame);
  EXPECT_FALSE(plane) << "gone at the far side";
}

TEST(RoadDressing, AFencePieceThatTheCarRunsIntoComesLoose) {
  LoadedScene scene = LoadScene("polygon");
  platform::World& world = *scene.world;
  platform::Object* fences = world.Find("Fences");
  ASSERT_NE(fences, nullptr);
  ASSERT_GT(fences->transform().childCount(), 20);
  platform::Object& piece = fences->transform().child(0).object();
  ASSERT_NE(piece.GetComponent<Fence>(), nullptr);
  EXPECT_EQ(piece.GetComponent<platform::Rigidbody>(), nullptr);
  // Square at the piece's middle, from 6 m in front of it, at 72 km/h.
  const glm::vec3 across = piece.transform().rotation() * glm::vec3(0, 0, 1);
  Launch(PlayerCar(world), piece.transform().position() + across * 6.f + glm::vec3(0, 0.7f, 0), -across, 20);
  for (int frame = 0; frame < 100 && piece.GetComponent<Fence>(); ++frame) world.RunFrame(kFrame);
  EXPECT_EQ(piece.GetComponent<Fence>(), nullptr);
  ASSERT_NE(piece.GetComponent<platform::Rigidbody>(), nullptr);
  const glm::vec3 stood = piece.transform().position();
  for (int frame = 0; frame < 50; ++frame) world.RunFrame(kFrame);
  EXPECT_GT(glm::length(PlayerCar(world).GetComponent<platform::Rigidbody>()->velocity()), 12) << "and it drives on";
  EXPECT_GT(glm::distance(piece.transform().position(), stood), 0.5f) << "knocked aside";
  // Its neighbours still stand.
  EXPECT_NE(fences->transform().child(1).object().GetComponent<Fence>(), nullptr);
}

}  // namespace
}  // namespace talvyn::content
