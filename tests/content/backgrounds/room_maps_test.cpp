// Every room map as a room loads it: its background with the ten start points, its race object, its two
// pictures, and the solid parts that the room server's copy of the map is made of.

#include "online/room/room_maps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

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
constexpr float kCarsApart = 5;    // m at least between two start points
constexpr float kCarReach = 2.5f;  // m round a start point that must be free

struct GameWorld {
  GameWorld() {
    RegisterSky(world);
    RegisterSurfaceMaterials(world);  // what the maps' solids are made of, as in the game
    RegisterPlants(world);
    RegisterBackgrounds(world);
  }
  platform::World world;
  GameScope scope{world};
};

const backgrounds::BackgroundKind* KindOf(std::string_view map) {
  for (const auto& kind : backgrounds::kBackgroundKinds) {
    if (kind.name == map) return &kind;
  }
  return nullptr;
}

// Each start point stands on open ground, with room round it for a car, and apart from the others.
void ExpectStartPoints(platform::World& world, const platform::Object& root) {
  std::vector<glm::vec3> points;
  for (int i = 0; i < 10; ++i) {
    const platform::Transform* at = root.transform().Find("StartPos" + std::to_string(i));
    ASSERT_TRUE(at) << "StartPos" << i;
    const glm::vec3 p = at->position();
    platform::RaycastHit floor;
    ASSERT_TRUE(world.physics().Raycast(p + glm::vec3(0, 40, 0), {0, -1, 0}, floor, 80)) << i;
    EXPECT_NEAR(floor.point.y, p.y - 0.6f, 0.3f) << "StartPos" << i << " is not on the ground";
    for (float compass = 0; compass < 360; compass += 45) {
      const glm::vec3 out{std::sin(glm::radians(compass)), 0, std::cos(glm::radians(compass))};
      EXPECT_FALSE(world.physics().Raycast(floor.point + glm::vec3(0, 0.7f, 0), out, kCarReach))
          << "StartPos" << i << " is blocked at compass " << compass;
    }
    for (const glm::vec3& other : points) EXPECT_GE(glm::distance(p, other), kCarsApart) << "StartPos" << i;
    points.push_back(p);
  }
}

// A collider's place in the map: the names from the root down, and where it stands.
std::map<std::string, glm::vec3> Solids(const platform::Object& root) {
  std::map<std::string, glm::vec3> solids;
  for (const platform::Collider* collider : root.GetComponentsInChildren<platform::Collider>()) {
    std::string path;
    for (const platform::Transform* t = &collider->transform(); t && t != &root.transform(); t = t->parent()) {
      path = t->object().name() + "/" + path;
    }
    solids[path] = collider->transform().position();
  }
  return solids;
}

// The solid parts alone are the same, by name and place, as those of the whole map.
void ExpectGroundAsBuilt(platform::World& world, const backgrounds::BackgroundKind& kind,
                         const platform::Object& built) {
  ASSERT_TRUE(kind.ground) << "no ground of its own";
  platform::Object& alone = world.CreateObject("GroundAlone");
  kind.ground(alone);
  const auto ground = Solids(alone);
  const auto whole = Solids(built);
  EXPECT_FALSE(ground.empty());
  for (const auto& [path, at] : ground) {
    auto found = whole.find(path);
    ASSERT_NE(found, whole.end()) << path << " is not in the whole map";
    EXPECT_LT(glm::distance(found->second, at), 0.01f) << path;
  }
  world.DestroyImmediate(alone);
}

// A map that is not yet built as a room map has no race object (some are garage backgrounds already), and its row
// is passed over.
TEST(RoomMaps, EachCarriesItsStartPointsRaceObjectPicturesAndSolidParts) {
  int built = 0;
  for (std::string_view map : kRoomMaps) {
    SCOPED_TRACE(std::string(map));
    GameWorld game;
    platform::Resources& resources = game.world.resources();
    const std::string race = "Race/" + std::string(map) + "/RaceFree";
    if (!resources.FindTemplate(race)) continue;
    ++built;
    platform::Object* root = game.world.Instantiate(BackgroundTemplatePath(map));
    ASSERT_TRUE(root);
    game.world.RunFrame(kFrame);

    ExpectStartPoints(game.world, *root);
    EXPECT_TRUE(root->transform().Find("ZeroRef") && root->transform().Find("NavRef"));
    EXPECT_TRUE(game.world.Instantiate(race));

    const std::string list = "GUI/Maps/" + std::string(map);
    ASSERT_TRUE(resources.HasAsset<platform::Texture>(list));
    const auto picture = resources.Load<platform::Texture>(list);
    EXPECT_EQ(picture->width(), 256);
    EXPECT_EQ(picture->height(), 144);
    const std::string navi = "Materials/" + std::string(map) + "navi";
    ASSERT_TRUE(resources.HasAsset<platform::Material>(navi));
    EXPECT_TRUE(resources.Load<platform::Material>(navi)->GetTexture("_MainTex"));

    const backgrounds::BackgroundKind* kind = KindOf(map);
    ASSERT_TRUE(kind);
    ExpectGroundAsBuilt(game.world, *kind, *root);
  }
  EXPECT_GT(built, 0);
}

}  // namespace
}  // namespace talvyn::content
