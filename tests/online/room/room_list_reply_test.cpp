/*
 * Feeds reply texts to ParseRoomList and checks the rooms that come out. Records are parted by
 * "&&&" and the nine fields of a record by "|||". One test checks where each field lands, the
 * other runs a table of damaged replies through Ids().
 */
#include "online/room/room_list_reply.h"

#include <gtest/gtest.h>

namespace talvyn::testing {
namespace {

// Reduces a reply to its room ids, which is enough to show which records survived and in what
// order.
std::vector<int> Ids(std::string_view reply) {
  std::vector<int> ids;
  for (const LobbyUtils::RoomInfo& room : ParseRoomList(reply)) ids.push_back(room.id);
  return ids;
}

TEST(RoomListReply, ReadsEveryFieldOfARecordInOrder) {
  // The six bars after the map number are two separators around an empty password, so 123 is still
  // the ninth field.
  const auto rooms = ParseRoomList("7|||10.0.0.5|||7777|||Evening drift|||3|||8|||1||||||123&&&");
  ASSERT_EQ(rooms.size(), 1u);
  const LobbyUtils::RoomInfo& room = rooms[0];
  EXPECT_EQ(room.id, 7);
  EXPECT_EQ(room.address, "10.0.0.5");
  EXPECT_EQ(room.port, 7777);
  EXPECT_EQ(room.roomName, "Evening drift");
  EXPECT_EQ(room.players, 3);
  EXPECT_EQ(room.maxPlayers, 8);
  EXPECT_EQ(room.map, 1);
  EXPECT_EQ(room.password, "");
  EXPECT_EQ(room.version, 123);
}

// A bad record costs only itself; the good ones around it stay, in the reply's order.
TEST(RoomListReply, SkipsMalformedAndRepeatedRecords) {
  struct Case {
    const char* what;
    const char* reply;
    std::vector<int> ids;
  };
  // In the rows with a bad record it comes first and a good room 2 follows, so {2} shows that
  // parsing went on after the skip.
  const Case cases[] = {
      {"empty reply", "", {}},
      {"only separators", "&&&&&&", {}},
      {"two rooms", "1|||a|||1|||A|||0|||4|||0|||p|||123&&&2|||b|||2|||B|||1|||4|||0||||||123", {1, 2}},
      {"eight fields", "1|||a|||1|||A|||0|||4|||0|||123&&&2|||b|||2|||B|||1|||4|||0||||||123", {2}},
      {"players not a number", "1|||a|||1|||A|||many|||4|||0||||||123&&&2|||b|||2|||B|||1|||4|||0||||||123", {2}},
      {"number with a tail", "1|||a|||1|||A|||3x|||4|||0||||||123&&&2|||b|||2|||B|||1|||4|||0||||||123", {2}},
      {"port beyond 65535", "1|||a|||70000|||A|||0|||4|||0||||||123&&&2|||b|||2|||B|||1|||4|||0||||||123", {2}},
      {"repeated id, first stands", "5|||a|||1|||A|||0|||4|||0||||||123&&&5|||b|||2|||B|||1|||4|||0||||||123", {5}},
  };
  for (const Case& c : cases) EXPECT_EQ(Ids(c.reply), c.ids) << c.what;
  // Both records have id 5, so the ids cannot tell which was kept; the name can.
  EXPECT_EQ(
      ParseRoomList("5|||a|||1|||first|||0|||4|||0||||||123&&&5|||b|||2|||second|||1|||4|||0||||||123")[0].roomName,
      "first");
}

}  // namespace
}  // namespace talvyn::testing
