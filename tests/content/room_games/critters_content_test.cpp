// The room test ground's hens, run by the room server's copy of the map: the yard round them keeps them there
// while its gate is shut.
#include <gtest/gtest.h>

#include <map>

#include "content/room_games/server_map_content.h"
#include "online/room/map_object_links.h"
#include "online/room/server_map/server_map.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace talvyn::testing {
namespace {

// How far from the yard's middle the hens went in `seconds`, at the most, m in the ground plane, with the room
// server's frames `frame` seconds long.
float Farthest(ServerMap& map, std::map<int, glm::vec3>& last, float seconds, float frame = 1.0f / 30) {
  const glm::vec3 centre = map.world().Find("ChickenYard")->transform().position();
  float farthest = 0;
  for (float t = 0; t < seconds; t += frame) {
    map.Step(frame);
    for (const auto& [id, at] : last) {
      farthest = std::max(farthest, glm::distance(glm::vec2(at.x, at.z), glm::vec2(centre.x, centre.z)));
    }
  }
  return farthest;
}

TEST(HensYard, KeepsTheTestGroundsHensInWhileItsGateIsShutAndLetsThemOutOnceOpen) {
  std::map<int, glm::vec3> last;
  ServerMap map("polygon_online", content::RegisterServerMap,
                {.chickenMoved = [&last](int id, glm::vec3 at, float) { last[id] = at; }});
  ASSERT_NE(map.world().Find("ChickenYard"), nullptr);
  EXPECT_LT(Farthest(map, last, 300), 13) << "a hen left the yard";
  ASSERT_EQ(last.size(), 3u);
  for (RoomDoor* door : map.world().FindObjectsOfType<RoomDoor>()) door->SetImmeadiately(true);
  EXPECT_GT(Farthest(map, last, 600), 20) << "no hen found the open gate";
}

// A busy room server takes long frames; its hens must still keep to the yard.
TEST(HensYard, KeepsItsHensInOnTheLongFramesOfABusyServer) {
  std::map<int, glm::vec3> last;
  ServerMap map("polygon_online", content::RegisterServerMap,
                {.chickenMoved = [&last](int id, glm::vec3 at, float) { last[id] = at; }});
  EXPECT_LT(Farthest(map, last, 600, 0.25f), 13) << "a hen left the yard";
}

}  // namespace
}  // namespace talvyn::testing
