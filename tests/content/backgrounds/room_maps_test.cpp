// Every room map as the room connection loads it: the background with its ten start points and navigator marks,
// the race object, the two pictures, and the solid parts that the room server builds its copy from. A map that is
// not yet built as a room map has no race object (some are garage backgrounds already), and its row is passed over.

#include "online/room/room_maps.h"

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
constexpr float kCarsApart = 4.5f;  // m at least between two start points
constexpr float kCarReach = 3.5f;   // m round a start point that must be free, for a long car to appear in

struct GameWorld {
  GameWorld() {
    RegisterSky(world);
    RegisterPlants(world);
    RegisterSurfaceMaterials(world);  // what the maps' solids are made of, as in the game
    RegisterBackgrounds(world);
  }
  platform::World world;
  GameScope scope{world};
};

std::string RaceOf(std::string_view map) { return "Race/" + std::string(map) + "/RaceFree"; }

const backgrounds::BackgroundKind* KindOf(std::string_view map) {
  auto found = std::find_if(backgrounds::kBackgroundKinds.begin(), backgrounds::kBackgroundKinds.end(),
                            [map](const backgrounds::BackgroundKind& kind) { return kind.name == map; });
  return found == backgrounds::kBackgroundKinds.end() ? nullptr : &*found;
}

// Each start point stands just over open ground, with room round it for a car, and apart from the others.
void ExpectStartPoints(platform::World& world, const platform::Object& root) {
  std::vector<glm::vec3> starts;
  for (int i = 0; i < 10; ++i) {
    const platform::Transform* start = root.transform().Find("StartPos" + std::to_string(i));
    ASSERT_TRUE(start) << "StartPos" << i;
    const glm::vec3 at = start->position();
    platform::RaycastHit floor;
    ASSERT_TRUE(world.physics().Raycast(at, {0, -1, 0}, floor, 3)) << "StartPos" << i << " has no ground under it";
    EXPECT_LT(at.y - floor.point.y, 1.2f) << i;
    // From high above, the first thing a falling car meets is that ground, not a roof it stands inside.
    platform::RaycastHit from_above;
    ASSERT_TRUE(world.physics().Raycast(at + glm::vec3(0, 40, 0), {0, -1, 0}, from_above, 80));
    EXPECT_NEAR(from_above.point.y, floor.point.y, 0.05f) << "StartPos" << i << " is under something";
    for (float compass = 0; compass < 360; compass += 45) {
      const glm::vec3 out{std::sin(glm::radians(compass)), 0, std::cos(glm::radians(compass))};
      EXPECT_FALSE(world.physics().Raycast(floor.point + glm::vec3(0, 0.7f, 0), out, kCarReach))
          << "StartPos" << i << " is blocked at compass " << compass;
    }
    for (const glm::vec3& other : starts) EXPECT_GT(glm::distance(at, other), kCarsApart) << "StartPos" << i;
    starts.push_back(at);
  }
}

void ExpectPictures(platform::Resources& resources, std::string_view map) {
  const auto list = resources.Load<platform::Texture>("GUI/Maps/" + std::string(map));
  ASSERT_TRUE(list);
  EXPECT_EQ(list->width(), 256);
  EXPECT_EQ(list->height(), 144);
  const auto navigator = resources.Load<platform::Material>("Materials/" + std::string(map) + "navi");
  ASSERT_TRUE(navigator);
  EXPECT_TRUE(navigator->mainTexture());
}

// Every solid collider (not the triggers, which only the players' games answer to) by its object's name and
// place, to a centimetre.
std::multiset<std::tuple<std::string, int, int, int>> SolidParts(const platform::Object& root) {
  std::multiset<std::tuple<std::string, int, int, int>> parts;
  for (const platform::Collider* collider : root.GetComponentsInChildren<platform::Collider>(true)) {
    if (collider->isTrigger()) continue;
    const glm::vec3 at = collider->transform().position() * 100.0f;
    parts.emplace(collider->object().name(), std::lround(at.x), std::lround(at.y), std::lround(at.z));
  }
  return parts;
}

TEST(RoomMaps, EachCarriesItsRaceTenClearStartPointsItsPicturesAndItsGroundAlone) {
  int built = 0;
  for (std::string_view map : kRoomMaps) {
    SCOPED_TRACE(std::string(map));
    GameWorld game;
    platform::Resources& resources = game.world.resources();
    if (!resources.FindTemplate(RaceOf(map))) continue;
    ++built;
    EXPECT_TRUE(game.world.Instantiate(RaceOf(map)));
    platform::Object* whole = game.world.Instantiate(BackgroundTemplatePath(map));
    ASSERT_TRUE(whole);
    game.world.RunFrame(kFrame);

    ExpectStartPoints(game.world, *whole);
    EXPECT_TRUE(whole->transform().Find("ZeroRef") && whole->transform().Find("NavRef"));
    ExpectPictures(resources, map);

    // The room server's copy: the solid parts alone are every solid part of the whole map, in its place.
    const backgrounds::BackgroundKind* kind = KindOf(map);
    ASSERT_TRUE(kind && kind->ground) << "no ground of its own";
    platform::Object& ground = game.world.CreateObject("Ground");
    kind->ground(ground);
    const auto parts = SolidParts(*whole);
    EXPECT_FALSE(parts.empty());
    EXPECT_EQ(SolidParts(ground), parts);
  }
  EXPECT_GE(built, 9);  // the test ground, the two squares, the bridge, the spit, the black hole, the two circuits
                        // and the airfield
}

}  // namespace
}  // namespace talvyn::content
