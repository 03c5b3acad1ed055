// The room client's web room list against a small HTTPS backend of the test's own.

#include <gtest/gtest.h>

#include "../web/web_fixture.h"
#include "online/room/talvyn_network_manager.h"
#include "online/web/kor_server.h"
#include "platform/net/tcp_transport.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace web_test {
namespace {

using talvyn::TalvynNetworkManager;

class RoomListTest : public WebTest {
 protected:
  RoomListTest() {
    Server();
    platform::Object& object = world_->CreateObject(TalvynNetworkManager::kObjectName);
    object.AddComponent<platform::TcpTransport>();
    manager = &object.AddComponent<TalvynNetworkManager>();
    Settle();
  }

  std::vector<int> Ids() const {
    std::vector<int> ids;
    for (const auto& room : manager->ListedRooms()) ids.push_back(room.id);
    return ids;
  }

  void Refresh() {
    manager->RefreshRoomLabels([this] { ++shown; });
  }

  TalvynNetworkManager* manager = nullptr;
  int shown = 0;  // times the list was handed on
};

TEST_F(RoomListTest, AReplyReplacesTheListAndAFailedRequestKeepsIt) {
  Answer("rooms",
         "4|||10.0.0.4|||7004|||Four|||1|||8|||1||||||100&&&"
         "2|||10.0.0.2|||7002|||Two|||3|||8|||0|||pw|||100&&&"
         "4|||10.0.0.9|||7009|||Again|||0|||8|||1||||||100&&&"
         "9|||short&&&");
  Refresh();
  ASSERT_TRUE(RunUntil([this] { return shown == 1; }));
  EXPECT_EQ(Ids(), (std::vector<int>{4, 2}));  // the reply's order; the repeated and short records skipped
  EXPECT_EQ(manager->rooms.at(4).roomName, "Four");
  EXPECT_FALSE(manager->RefreshingRooms);

  // A request while one is under way is not sent; a failed one hands nothing on and lets the next one go.
  Fail("rooms", 500);
  Refresh();
  Refresh();
  Settle();
  EXPECT_EQ(Seen("rooms").size(), 2u);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(Ids(), (std::vector<int>{4, 2}));
  EXPECT_FALSE(manager->RefreshingRooms);

  Answer("rooms", "");
  Refresh();
  ASSERT_TRUE(RunUntil([this] { return shown == 2; }));
  EXPECT_TRUE(Ids().empty());
}

}  // namespace
}  // namespace web_test
