// The room maps as a room loads them: the background with its ten start points and the navigator's references,
// the race object, the two pictures, and the solids that the room server's copy is built from.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/backgrounds/background_list.h"
#include "content/backgrounds/backgrounds.h"
#include "content/game/surface_materials.h"
#include "content/plants/plants_content.h"
#include "content/sky/sky_content.h"
#include "core/game/game_scope.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"

namespace talvyn::content {
namespace {

constexpr float kFrame = 1.0f / 60;

struct GameWorld {
  GameWorld() {
    RegisterSky(world);
    RegisterSurfaceMaterials(world);
    RegisterPlants(world);
    RegisterBackgrounds(world);
  }
  platform::World world;
  GameScope scope{world};
};

const backgrounds::BackgroundKind* KindOf(std::string_view name) {
  for (const backgrounds::BackgroundKind& kind : backgrounds::kBackgroundKinds) {
    if (kind.name == name) return &kind;
  }
  return nullptr;
}

// An object's names from below `root` down to it: "Walls", "Buildings/Buildings3".
std::string PathBelow(const platform::Transform& at, const platform::Transform& root) {
  std::string path = at.object().name();
  for (const platform::Transform* up = at.parent(); up && up != &root; up = up->parent())
    path = up->object().name() + "/" + path;
  return path;
}

struct Solid {
  std::string path;
  glm::vec3 position;
};
std::vector<Solid> SolidsBelow(platform::Object& root) {
  std::vector<Solid> solids;
  for (platform::Collider* collider : root.GetComponentsInChildren<platform::Collider>()) {
    solids.push_back({PathBelow(collider->transform(), root.transform()), collider->transform().position()});
  }
  return solids;
}

class RoomMaps : public testing::TestWithParam<const char*> {};

TEST_P(RoomMaps, StandWithTheirStartPointsRaceObjectPicturesAndTheSolidsTheServerCopies) {
  const std::string map = GetParam();
  GameWorld game;
  platform::Resources& resources = game.world.resources();
  platform::Object* root = game.world.Instantiate(BackgroundTemplatePath(map));
  ASSERT_TRUE(root);
  root->SetName("Background");
  game.world.RunFrame(kFrame);

  // Ten start points, apart from each other, over ground, with room round each for a car.
  std::vector<glm::vec3> starts;
  for (int i = 0; i < 10; ++i) {
    const platform::Object* start = game.world.Find("StartPos" + std::to_string(i));
    ASSERT_TRUE(start) << i;
    const glm::vec3 at = start->transform().position();
    for (const glm::vec3& other : starts) EXPECT_GT(glm::distance(at, other), 4.5f) << i;
    starts.push_back(at);
    platform::RaycastHit hit;
    ASSERT_TRUE(game.world.physics().Raycast(at, {0, -1, 0}, hit, 2)) << i;
    EXPECT_LT(at.y - hit.point.y, 1) << i;
    for (glm::vec3 out : {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)}) {
      EXPECT_FALSE(game.world.physics().Raycast(at + glm::vec3(0, 0.5f, 0), out, 3.5f)) << i;
    }
  }
  EXPECT_FALSE(game.world.Find("StartPos10"));
  EXPECT_TRUE(game.world.Find("ZeroRef") && game.world.Find("NavRef"));

  EXPECT_TRUE(resources.FindTemplate("Race/" + map + "/RaceFree"));
  ASSERT_TRUE(resources.HasAsset<platform::Texture>("GUI/Maps/" + map));
  const auto picture = resources.Load<platform::Texture>("GUI/Maps/" + map);
  EXPECT_EQ(picture->width(), 256);
  EXPECT_EQ(picture->height(), 144);
  ASSERT_TRUE(resources.HasAsset<platform::Material>("Materials/" + map + "navi"));
  EXPECT_TRUE(resources.Load<platform::Material>("Materials/" + map + "navi")->GetTexture("_MainTex"));

  // The solids alone are those of the full map, under the same names at the same places.
  const backgrounds::BackgroundKind* kind = KindOf(map);
  ASSERT_TRUE(kind && kind->ground);
  platform::Object& bare = game.world.CreateObject("Bare");
  kind->ground(bare);
  const std::vector<Solid> full = SolidsBelow(*root), alone = SolidsBelow(bare);
  EXPECT_FALSE(alone.empty());
  for (const Solid& solid : alone) {
    SCOPED_TRACE(solid.path);
    const auto same = std::find_if(full.begin(), full.end(), [&](const Solid& s) { return s.path == solid.path; });
    ASSERT_NE(same, full.end());
    EXPECT_LT(glm::distance(same->position, solid.position), 0.01f);
  }
}

INSTANTIATE_TEST_SUITE_P(Each, RoomMaps, testing::Values("mrw", "myachkovo", "sochi", "polygon_online"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace talvyn::content
