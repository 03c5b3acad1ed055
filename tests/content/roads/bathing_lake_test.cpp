// The test ground's bathing lake, as the driver on foot senses it: a beach that wades in gently, a jetty whose
// end stands over deep water, and jetty sides that a swimmer can climb out by. The heights are those the
// driver's states turn on (a dive starts where the water ahead is deeper than 1.5 m and that underfoot is
// under 0.1 m; he swims beyond 1.4 m; he climbs a ledge up to a metre above his neck).
#include <gtest/gtest.h>

#include "platform/physics/primitive_colliders.h"
#include "platform/scene/world.h"
#include "road_world_fixture.h"
#include "world/level/game_control.h"
#include "world/water/talvyn_physics.h"
#include "world/water/water_volumes.h"

namespace talvyn::content {
namespace {

constexpr glm::vec3 kUp{0, 1, 0};
constexpr float kHeadAboveFeet = 1.6f;  // m
constexpr float kFloatingNeck = 0.15f;  // m under the surface

struct LakeSight {
  LakeSight() : scene(LoadScene("polygon", "LakeShore")) {
    physics = scene.world->Find<TalvynPhysics>("TalvynPhysics");
    for (platform::Object* volume : scene.world->FindObjectsWithTag(kWaterTag)) {
      if (volume->GetComponent<WaterDescription>()) lake = volume;
    }
  }
  WhatAroundInfo At(glm::vec3 p) const { return physics->WhatAround(p); }
  // The highest solid surface under a point, for standing on.
  float Ground(glm::vec2 at) const { return physics->GetTerrainHeightUnderFeet({at.x, 50, at.y}); }

  LoadedScene scene;
  TalvynPhysics* physics = nullptr;
  platform::Object* lake = nullptr;
};

TEST(BathingLake, TheJettyEndIsADivingEdgeAndItsSidesALedge) {
  LakeSight s;
  ASSERT_NE(s.physics, nullptr);
  ASSERT_NE(s.lake, nullptr);
  const glm::vec3 centre = s.lake->transform().position();
  const float surface = s.At({centre.x, 20, centre.z}).waterHeight;
  EXPECT_GT(s.At({centre.x, 20, centre.z}).waterDepth, 2);
  // Walk out along the jetty towards the middle (-x) until the deck ends.
  glm::vec2 feet{centre.x + 40, centre.z};
  while (s.Ground(feet) > surface && feet.x > centre.x) feet.x -= 0.1f;
  feet.x += 0.3f;  // a step back from the edge
  const float deck = s.Ground(feet);
  EXPECT_NEAR(deck - surface, 0.5f, 0.05f);
  const glm::vec3 head{feet.x, deck + kHeadAboveFeet, feet.y};
  EXPECT_LT(s.At(head).waterDepth, 0.1f);
  EXPECT_GT(s.At(head + glm::vec3(-1, 0, 0) + kUp).waterDepth, 1.5f);
  // Beside the jetty's side a swimmer floats in deep water, the deck within reach above his neck.
  glm::vec2 swimmer{feet.x + 6, feet.y};
  while (s.Ground(swimmer) > surface) swimmer.y += 0.1f;
  swimmer.y += 0.5f;
  const glm::vec3 neck{swimmer.x, surface - kFloatingNeck, swimmer.y};
  EXPECT_GT(s.At(neck).waterDepth, 1.4f);
  const float ledge = s.At(neck + glm::vec3(0, 0, -1) + kUp).floorHeight - neck.y;
  EXPECT_GT(ledge, 0);
  EXPECT_LT(ledge, 1);
}

TEST(BathingLake, FromTheBeachTheWaterDeepensGentlyEnoughToWadeIn) {
  LakeSight s;
  ASSERT_NE(s.lake, nullptr);
  platform::Object* start = s.scene.world->Find("LakeShore");
  ASSERT_NE(start, nullptr);
  const glm::vec3 from = start->transform().position();
  const glm::vec3 centre = s.lake->transform().position();
  EXPECT_FALSE(s.At(from + kUp).isInWaterArea);
  // Along the line to the middle, no step of a metre deepens the water by more than 0.25 m.
  const glm::vec2 step = glm::normalize(glm::vec2(centre.x - from.x, centre.z - from.z));
  float last = -1;
  bool waded = false;
  for (glm::vec2 at{from.x, from.z}; glm::dot(glm::vec2(centre.x, centre.z) - at, step) > 0; at += step) {
    const WhatAroundInfo here = s.At({at.x, 20, at.y});
    if (here.waterDepth > 0 && last > 0) {
      EXPECT_LT(here.waterDepth - last, 0.25f);
    }
    waded = waded || (here.waterDepth > 0.5f && here.waterDepth < 1.3f);
    last = here.waterDepth;
  }
  EXPECT_TRUE(waded);
  EXPECT_GT(last, 2);
}

}  // namespace
}  // namespace talvyn::content
