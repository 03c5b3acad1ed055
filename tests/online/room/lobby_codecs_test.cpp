// The room messages' bytes, as every peer of a room expects them.
#include "online/room/lobby_codecs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

namespace talvyn {
namespace {

using ByteList = std::vector<std::uint8_t>;

// std::byte does not convert from integers, so without this copy the expected bytes could not be
// written as plain literals such as 0x5C.
ByteList ToBytes(std::span<const std::byte> bytes) {
  ByteList list;
  for (std::byte b : bytes) list.push_back(static_cast<std::uint8_t>(b));
  return list;
}

// Reading back with the same codecs cannot reveal a layout that writer and reader both get wrong,
// so the tests also compare raw bytes and sizes.
class LobbyCodecsTest : public ::testing::Test {
 protected:
  LobbyCodecsTest() { RegisterLobbyCodecs(codecs_); }

  // The result includes the two id bytes, so a message's first field starts at offset 2.
  template <class T>
  ByteList MessageBytes(const T& message) {
    platform::NetWriter out;
    codecs_.WriteMessage(out, message);
    return ToBytes(out.bytes());
  }

  // Writes the message, then reads it back past its id, as a receiver does.
  template <class T>
  T RoundTrip(const T& message) {
    platform::NetWriter out;
    codecs_.WriteMessage(out, message);
    platform::NetReader in(out.bytes());
    // The id has to be consumed first, because ReadFields starts at the reader's current position.
    EXPECT_EQ(in.ReadUShort(), codecs_.IdOf<T>());
    T read = codecs_.ReadFields<T>(in);
    // Leftover bytes would mean that the reader takes fewer fields, or narrower ones, than the
    // writer puts out.
    EXPECT_TRUE(in.atEnd());
    return read;
  }

  platform::NetCodecs codecs_;
};

TEST_F(LobbyCodecsTest, MessagesAreTheirIdThenTheirFieldsInOrder) {
  // Numbers go low byte first: the id 0xDD5C becomes 5C DD, and player 5 fills four bytes as 05 00
  // 00 00.
  EXPECT_EQ(MessageBytes(LobbyUtils::PlayerLeaveRoom{.playerId = 5}), (ByteList{0x5C, 0xDD, 0x05, 0x00, 0x00, 0x00}));

  const ByteList time = MessageBytes(LobbyUtils::SetRoomTime{.roomTime = 1.5});
  ASSERT_EQ(time.size(), 2u + 8u);
  EXPECT_EQ(time[0], 0x09);
  EXPECT_EQ(time[1], 0x8E);
  double back = 0;
  // Copied bytewise, since an address two bytes into the buffer need not be aligned for a double.
  std::memcpy(&back, time.data() + 2, sizeof back);
  EXPECT_EQ(back, 1.5);

  const ByteList chicken = MessageBytes(LobbyUtils::ChickenPosToClient{.id = 2, .x = 1, .y = 2, .z = 3, .a = 90});
  // The chicken's id takes a single byte, unlike the four-byte ids of doors and players; four
  // floats follow it, for 19 bytes in all.
  ASSERT_EQ(chicken.size(), 2u + 1u + 16u);
  EXPECT_EQ(chicken[2], 2);

  const ByteList door = MessageBytes(LobbyUtils::DoorGetStatusToClient{.doorId = 808, .playerId = 7, .isOpened = true});
  EXPECT_EQ(door.size(), 2u + 4u + 4u + 1u);
  EXPECT_EQ(door.back(), 1);

  const ByteList chat =
      MessageBytes(LobbyUtils::TalvynMessageToServer{.messsageKind = 2, .ClientId = 9, .value = "ab"});
  // A string's two-byte prefix holds its byte length plus one, so "ab" is preceded by 3, and no
  // terminator follows the text.
  EXPECT_EQ(ByteList(chat.begin() + 2, chat.end()), (ByteList{0x02, 0, 0, 0, 0x09, 0, 0, 0, 0x03, 0x00, 'a', 'b'}));
}

TEST_F(LobbyCodecsTest, PlayerCreationKeepsEveryFieldApart) {
  LobbyUtils::CreatePlayer sent{.id = 41,
                                .pos = {1, 2, 3},
                                .prefab_name = "Niva",
                                .upgrades = ",e1,t2",
                                .nick = "Ёж",
                                .wheels_name = "w5",
                                .led_controlller_mode = 3};
  std::string* paints[] = {&sent.paint_body_setup,    &sent.paint_chrome_setup, &sent.paint_rims_setup,
                           &sent.paint_windows_setup, &sent.paint_shade_setup,  &sent.paint_shade2_setup,
                           &sent.paint_neon_setup,    &sent.paint_ao_setup,     &sent.paint_racer_setup};
  // Each paint text carries its own index, so a reader taking the fields in another order than the
  // writer would return, say, part 7 where part 8 belongs.
  for (std::size_t i = 0; i < std::size(paints); ++i) *paints[i] = "{\"part\":" + std::to_string(i) + "}";

  const ByteList bytes = MessageBytes(sent);
  EXPECT_EQ(ByteList(bytes.begin() + 2, bytes.begin() + 6), (ByteList{41, 0, 0, 0}));
  // The id fills bytes 2 to 5 and the position's three floats bytes 6 to 17, so the prefab name
  // starts at 18, with prefix 5 for its four letters.
  EXPECT_EQ(ByteList(bytes.begin() + 18, bytes.begin() + 24), (ByteList{0x05, 0x00, 'N', 'i', 'v', 'a'}));

  const LobbyUtils::CreatePlayer read = RoundTrip(sent);
  EXPECT_EQ(read.id, 41);
  EXPECT_EQ(read.pos, glm::vec3(1, 2, 3));
  EXPECT_EQ(read.prefab_name, "Niva");
  EXPECT_EQ(read.upgrades, ",e1,t2");
  // These two letters take two bytes each in UTF-8, so a prefix counting characters instead of
  // bytes would cut the nick short and shift the fields after it.
  EXPECT_EQ(read.nick, "Ёж");
  EXPECT_EQ(read.wheels_name, "w5");
  EXPECT_EQ(read.led_controlller_mode, 3);
  EXPECT_EQ(read.paint_body_setup, sent.paint_body_setup);
  EXPECT_EQ(read.paint_ao_setup, sent.paint_ao_setup);
  EXPECT_EQ(read.paint_racer_setup, sent.paint_racer_setup);
}

TEST_F(LobbyCodecsTest, PoseArraysTellNullFromEmpty) {
  const auto bytes_of = [](const NetPosArray& poses) {
    platform::NetWriter out;
    WriteNetPosArray(out, poses);
    return ToBytes(out.bytes());
  };
  // A null array is sent as a count of -1 and an empty one as a count of 0, with no poses after
  // either.
  EXPECT_EQ(bytes_of(std::nullopt), (ByteList{0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(bytes_of(std::vector<NetPos>{}), (ByteList{0, 0, 0, 0}));

  const NetPos wheel{.position = {0.8f, -0.3f, 1.4f}, .rotation = glm::quat(0.5f, 0.5f, 0.5f, 0.5f)};
  platform::NetWriter out;
  WriteNetPosArray(out, std::vector<NetPos>{wheel, NetPos{}});
  EXPECT_EQ(out.size(), 4u + 2u * kNetPosBytes);
  platform::NetReader in(out.bytes());
  const NetPosArray read = ReadNetPosArray(in);
  ASSERT_TRUE(read && read->size() == 2);
  EXPECT_EQ((*read)[0].position, wheel.position);
  EXPECT_EQ((*read)[0].rotation, wheel.rotation);
  // A default pose carries an all-zero rotation, which must arrive unchanged and not be normalised
  // or turned into the identity.
  EXPECT_EQ((*read)[1].rotation, glm::quat(0, 0, 0, 0));
}

TEST_F(LobbyCodecsTest, APoseArrayLongerThanItsBytesIsRefused) {
  platform::NetWriter out;
  // The count promises 1000 poses but only one follows; the reader must throw instead of returning
  // a shortened array.
  out.WriteInt(1000);
  WriteNetPos(out, NetPos{});
  platform::NetReader in(out.bytes());
  EXPECT_THROW(ReadNetPosArray(in), platform::NetReadError);
}

TEST_F(LobbyCodecsTest, AllTwentyFourRoomMessagesHaveIdsOfTheirOwn) {
  std::set<std::uint16_t> ids;
  std::set<std::string> names;
  // The counter is wider than 16 bits on purpose: a uint16_t would wrap from 0xFFFF to 0 and the
  // loop would never end.
  for (unsigned id = 0; id <= 0xFFFF; ++id) {
    const std::string_view name = codecs_.NameOf(static_cast<std::uint16_t>(id));
    if (name.starts_with("LobbyUtils+")) {
      ids.insert(static_cast<std::uint16_t>(id));
      names.insert(std::string(name));
    }
  }
  // Two messages sharing an id would leave fewer than 24 ids, and one name found under two ids
  // would leave fewer names than ids.
  EXPECT_EQ(ids.size(), 24u);
  EXPECT_EQ(names.size(), 24u);
  EXPECT_TRUE(names.contains("LobbyUtils+HitImpulse"));
  EXPECT_TRUE(names.contains("LobbyUtils+NetForce"));
}

}  // namespace
}  // namespace talvyn
