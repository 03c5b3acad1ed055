// The room list: announcements, their repeats, the minute after the last one, and who may change a room.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "backend/room_list.h"
#include "backend_fixture.h"

namespace backend_test {
namespace {

using std::chrono::seconds;

class BackendRooms : public testing::Test {
 protected:
  Answer Announce(const std::string& name, const std::string& players = "") {
    httplib::Params params = {{"address", "10.0.0.5"}, {"port", "7777"},      {"room_name", name},
                              {"max_players", "8"},    {"map", "2"},          {"pass", ""},
                              {"version", "100"},      {"hash", Digest(name)}};
    if (!players.empty()) params.emplace("players", players);
    const auto result = client.http().Post("/talvyn4/addroom.php?", params);
    return result ? Answer{result->status, result->body} : Answer{};
  }
  std::string Listed() { return client.Post("rooms", {{"starthash", "starthash"}}, "starthash").body; }

  RunningBackend backend;
  Client client = backend.MakeClient();
};

TEST_F(BackendRooms, StayListedWhileTheHostRepeatsAndGoAMinuteAfter) {
  EXPECT_EQ(Announce("Night run").body, "1");
  EXPECT_EQ(Announce("Second").body, "1");
  EXPECT_EQ(Listed(),
            "1|||10.0.0.5|||7777|||Night run|||1|||8|||2||||||100&&&2|||10.0.0.5|||7777|||Second|||1|||8|||2||||||100");
  backend.clock().Advance(seconds(40));
  EXPECT_EQ(Announce("Night run", "3").body, "1");
  backend.clock().Advance(seconds(40));
  EXPECT_EQ(Listed(), "1|||10.0.0.5|||7777|||Night run|||3|||8|||2||||||100");
  EXPECT_EQ(Announce("Night run").body, "1");  // a repeat without a count keeps the last one
  EXPECT_EQ(Listed(), "1|||10.0.0.5|||7777|||Night run|||3|||8|||2||||||100");
  backend.clock().Advance(seconds(60));
  EXPECT_EQ(Listed(), "");
}

TEST_F(BackendRooms, RemovedByItsHostAndRefusedWhenMalformed) {
  EXPECT_EQ(Announce("Drag").body, "1");
  EXPECT_EQ(client.Post("delroom", {{"room_name", "Drag"}}, "Drag").body, "1");
  EXPECT_EQ(Listed(), "");
  EXPECT_EQ(client.Post("delroom", {{"room_name", "Drag"}}, "Drag").body, "0");
  EXPECT_EQ(Announce("a|||b").status, 400);
  EXPECT_EQ(Announce("Drag", "many").status, 400);
  EXPECT_EQ(Listed(), "");
}

// Every test client comes from the one loopback address, so the list itself shows whose room is whose.
TEST(BackendRoomList, OnlyTheAddressThatListedARoomChangesOrRemovesIt) {
  ManualClock clock;
  backend::RoomList rooms([&] { return clock.Now(); }, seconds(60));
  const backend::Room room{.address = "10.0.0.5", .port = 7777, .name = "Mine", .max_players = 8};
  EXPECT_TRUE(rooms.Announce(room, "192.0.2.1"));
  backend::Room taken = room;
  taken.address = "198.51.100.9";
  EXPECT_FALSE(rooms.Announce(taken, "198.51.100.9"));
  EXPECT_FALSE(rooms.Remove("Mine", "198.51.100.9"));
  ASSERT_EQ(rooms.Open().size(), 1u);
  EXPECT_EQ(rooms.Open()[0].address, "10.0.0.5");
  clock.Advance(seconds(61));
  EXPECT_TRUE(rooms.Announce(taken, "198.51.100.9"));  // once the room has gone, its name is anyone's
  EXPECT_TRUE(rooms.Remove("Mine", "198.51.100.9"));
  EXPECT_TRUE(rooms.Open().empty());
}

}  // namespace
}  // namespace backend_test
