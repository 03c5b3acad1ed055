// The room maps as the room connection loads them: the background with its start points and navigator marks,
// the race object, the two pictures, and the solid parts that the room server builds its copy from.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>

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
constexpr const char* kRoomMaps[] = {"bridge", "kosa", "blackhole"};

struct GameWorld {
  GameWorld() {
    RegisterSky(world);
    RegisterPlants(world);
    RegisterSurfaceMaterials(world);
    RegisterBackgrounds(world);
  }
  platform::World world;
  GameScope scope{world};
};

const backgrounds::BackgroundKind& KindOf(std::string_view map) {
  return *std::find_if(backgrounds::kBackgroundKinds.begin(), backgrounds::kBackgroundKinds.end(),
                       [map](const backgrounds::BackgroundKind& kind) { return kind.name == map; });
}

TEST(RoomMaps, EachCarriesItsRaceTenClearStartPointsAndItsPictures) {
  for (const char* map : kRoomMaps) {
    SCOPED_TRACE(map);
    GameWorld game;
    platform::Resources& resources = game.world.resources();
    EXPECT_TRUE(resources.FindTemplate("Race/" + std::string(map) + "/RaceFree"));
    platform::Object* root = game.world.Instantiate(BackgroundTemplatePath(map));
    ASSERT_TRUE(root);
    game.world.RunFrame(kFrame);
    std::vector<glm::vec3> starts;
    for (int i = 0; i < 10; ++i) {
      platform::Transform* start = root->transform().Find("StartPos" + std::to_string(i));
      ASSERT_TRUE(start) << i;
      const glm::vec3 at = start->position();
      // Ground just under the car, and room round it for a long car to appear in.
      platform::RaycastHit hit;
      ASSERT_TRUE(game.world.physics().Raycast(at, {0, -1, 0}, hit, 3)) << i;
      EXPECT_LT(at.y - hit.point.y, 1.2f) << i;
      for (float compass = 0; compass < 360; compass += 45) {
        const glm::vec3 out{std::sin(glm::radians(compass)), 0, std::cos(glm::radians(compass))};
        EXPECT_FALSE(game.world.physics().Raycast(hit.point + glm::vec3(0, 0.7f, 0), out, 3.5f)) << i << " " << compass;
      }
      for (const glm::vec3& other : starts) EXPECT_GT(glm::distance(at, other), 4.5f) << i;
      starts.push_back(at);
    }
    EXPECT_TRUE(root->transform().Find("ZeroRef") && root->transform().Find("NavRef"));
    const auto list = resources.Load<platform::Texture>("GUI/Maps/" + std::string(map));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->width(), 256);
    EXPECT_EQ(list->height(), 144);
    const auto navigator = resources.Load<platform::Material>("Materials/" + std::string(map) + "navi");
    ASSERT_TRUE(navigator);
    EXPECT_TRUE(navigator->mainTexture());
  }
}

// Every collider by its object's name and place, to a centimetre.
std::multiset<std::tuple<std::string, int, int, int>> SolidParts(const platform::Object& root) {
  std::multiset<std::tuple<std::string, int, int, int>> parts;
  for (const platform::Collider* collider : root.GetComponentsInChildren<platform::Collider>(true)) {
    const glm::vec3 at = collider->transform().position() * 100.0f;
    parts.emplace(collider->object().name(), std::lround(at.x), std::lround(at.y), std::lround(at.z));
  }
  return parts;
}

TEST(RoomMaps, TheGroundAloneIsEverySolidPartOfTheWholeMapInItsPlace) {
  for (const char* map : kRoomMaps) {
    SCOPED_TRACE(map);
    GameWorld game;
    const backgrounds::BackgroundKind& kind = KindOf(map);
    ASSERT_EQ(kind.name, map);
    ASSERT_TRUE(kind.ground);
    platform::Object* whole = game.world.Instantiate(BackgroundTemplatePath(map));
    platform::Object& ground = game.world.CreateObject("Ground");
    kind.ground(ground);
    const auto parts = SolidParts(*whole);
    EXPECT_GT(parts.size(), 5u);
    EXPECT_EQ(SolidParts(ground), parts);
  }
}

}  // namespace
}  // namespace talvyn::content
