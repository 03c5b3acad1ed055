// A room's name must survive the room list, whose records are split at a few characters of their own.

#include <gtest/gtest.h>

#include "online/room/dedicated_room.h"
#include "online/room/room_listing.h"
#include "platform/net/tcp_transport.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace talvyn {
namespace {

TEST(RoomName, ListableNamesDropTheListsSeparators) {
  EXPECT_EQ(RoomListing::ListableName("Moscow, University Square"), "Moscow University Square");
  EXPECT_EQ(RoomListing::ListableName("A|B & C"), "AB C");
  EXPECT_EQ(RoomListing::ListableName("Polygon"), "Polygon");
}

TEST(RoomName, ARoomNamedWithASeparatorDoesNotOpen) {
  platform::World world;
  platform::Object& object = world.CreateObject("RoomServer");
  object.AddComponent<platform::TcpTransport>();
  auto& room = object.AddComponent<DedicatedRoom>();
  const std::optional<std::string> failed = room.Open({.map = "polygon_online", .name = "Mine, yours", .port = 0});
  ASSERT_TRUE(failed);
  EXPECT_NE(failed->find(","), std::string::npos);
}

}  // namespace
}  // namespace talvyn
