// A room's name must survive the room list, whose records are split at a few characters of their own, and its
// address must be one that players can reach.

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

// A room hosted on every address is listed where other players can reach it, never at the wildcard itself.
TEST(RoomName, AWildcardAddressIsListedUnderTheHostsName) {
  for (const char* wildcard : {"0.0.0.0", "::"}) {
    const std::string listed = RoomListing::ReachableAddress(wildcard);
    EXPECT_FALSE(listed.empty());
    EXPECT_NE(listed, wildcard);
  }
  EXPECT_EQ(RoomListing::ReachableAddress("192.168.1.20"), "192.168.1.20");
  EXPECT_EQ(RoomListing::ReachableAddress("localhost"), "localhost");
}

}  // namespace
}  // namespace talvyn
