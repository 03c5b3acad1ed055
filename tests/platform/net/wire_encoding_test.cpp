// The room wire's field encodings, byte for byte as peers expect them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/message_id.h"
#include "platform/net/net_reader.h"
#include "platform/net/net_writer.h"

namespace platform {
namespace {

// Turns std::byte into plain numbers, so that results compare with the byte lists written in the
// tests.
std::vector<std::uint8_t> Bytes(const NetWriter& writer) {
  std::vector<std::uint8_t> bytes;
  for (std::byte b : writer.bytes()) bytes.push_back(static_cast<std::uint8_t>(b));
  return bytes;
}

using ByteList = std::vector<std::uint8_t>;

TEST(WireEncodingTest, MessageIdsFollowTheirNames) {
  EXPECT_EQ(MessageId("LobbyUtils+PlayerLeaveRoom"), 0xDD5C);
  EXPECT_EQ(MessageId("LobbyUtils+SetRoomTime"), 0x8E09);
}

TEST(WireEncodingTest, LengthPrefixesAtTheEdgesOfEachBand) {
  // The first byte picks the band. Up to 240 it is the value. 0xF1 to 0xF8 add one byte: 2287 =
  // 240 + 7 * 256 + 255. 0xF9 adds two, counted from 2288: 2288 + 65535 = 67823. From 0xFA on the
  // value follows whole and little-endian, so 67824, which is 0x0108F0, ends in F0 08 01.
  const struct {
    std::uint64_t value;
    ByteList bytes;
  } cases[] = {
      {0, {0x00}},
      {240, {0xF0}},
      {241, {0xF1, 0x01}},
      {2287, {0xF8, 0xFF}},
      {2288, {0xF9, 0x00, 0x00}},
      {67823, {0xF9, 0xFF, 0xFF}},
      {67824, {0xFA, 0xF0, 0x08, 0x01}},
      {(1ull << 24) - 1, {0xFA, 0xFF, 0xFF, 0xFF}},
      {1ull << 24, {0xFB, 0x00, 0x00, 0x00, 0x01}},
      {~0ull, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
  };
  for (const auto& c : cases) {
    NetWriter writer;
    writer.WriteVarUInt(c.value);
    EXPECT_EQ(Bytes(writer), c.bytes) << c.value;
    EXPECT_EQ(NetWriter::VarUIntSize(c.value), c.bytes.size()) << c.value;
    NetReader reader(writer.bytes());
    EXPECT_EQ(reader.ReadVarUInt(), c.value);
    EXPECT_TRUE(reader.atEnd());
  }
}

TEST(WireEncodingTest, StringsCountTheirUtf8BytesPlusOne) {
  NetWriter writer;
  // Null is a count of 0 and the empty text a count of 1, which lets the reader tell them apart.
  // "ab" is 3, and the four bytes of the Cyrillic letters make 5.
  writer.WriteNullString();
  writer.WriteString("");
  writer.WriteString("ab");
  writer.WriteString("Ёж");  // two letters, four bytes
  EXPECT_EQ(Bytes(writer),
            (ByteList{0x00, 0x00, 0x01, 0x00, 0x03, 0x00, 0x61, 0x62, 0x05, 0x00, 0xD0, 0x81, 0xD0, 0xB6}));

  NetReader reader(writer.bytes());
  EXPECT_EQ(reader.ReadNullableString(), std::nullopt);
  EXPECT_EQ(reader.ReadNullableString(), std::string());
  EXPECT_EQ(reader.ReadString(), "ab");
  EXPECT_EQ(reader.ReadString(), "Ёж");
  EXPECT_TRUE(reader.atEnd());
}

TEST(WireEncodingTest, ATextTooLongForTheWireIsRefused) {
  NetWriter writer;
  // The longest text allowed must pass, since a throw here would fail the test; one byte more is
  // refused.
  writer.WriteString(std::string(NetWriter::kMaxStringBytes, 'x'));
  EXPECT_THROW(writer.WriteString(std::string(NetWriter::kMaxStringBytes + 1, 'x')), NetWriteError);
}

TEST(WireEncodingTest, NumbersAreLittleEndian) {
  NetWriter writer;
  writer.WriteInt(-2);
  writer.WriteFloat(1.0f);
  writer.WriteUShort(0xDD5C);
  // -2 is 0xFFFFFFFE and 1.0f is 0x3F800000, each sent lowest byte first.
  EXPECT_EQ(Bytes(writer), (ByteList{0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x80, 0x3F, 0x5C, 0xDD}));
  NetReader reader(writer.bytes());
  EXPECT_EQ(reader.ReadInt(), -2);
  EXPECT_EQ(reader.ReadFloat(), 1.0f);
  EXPECT_EQ(reader.ReadUShort(), 0xDD5C);
}

TEST(WireEncodingTest, WhatAPeerSendsIsCheckedAgainstTheBytesAtHand) {
  // The string announces 4 bytes and has 1. The array count of 16 has 1 byte after it, too few at
  // even one byte an element. The cut prefix 0xFB calls for 4 more bytes and gets 1.
  const struct {
    const char* what;
    ByteList bytes;
  } cases[] = {
      {"an int cut short", {0x01, 0x02}},
      {"a string longer than the bytes", {0x05, 0x00, 0x61}},
      {"an array count beyond the bytes", {0x10, 0x00, 0x00, 0x00, 0x00}},
      {"a negative array count", {0xFE, 0xFF, 0xFF, 0xFF}},
      {"a length prefix cut short", {0xFB, 0x00}},
  };
  for (const auto& c : cases) {
    const std::vector<std::byte> bytes(reinterpret_cast<const std::byte*>(c.bytes.data()),
                                       reinterpret_cast<const std::byte*>(c.bytes.data() + c.bytes.size()));
    NetReader reader(bytes);
    EXPECT_THROW(
        {
          if (c.bytes[0] >= 0xF0) {
            reader.ReadVarUInt();
          } else if (c.bytes.size() == 3) {
            reader.ReadString();
          } else if (c.bytes.size() == 2) {
            reader.ReadInt();
          } else {
            reader.ReadArrayCount(28);
          }
        },
        NetReadError)
        << c.what;
  }
}

TEST(WireEncodingTest, BrokenUtf8FromAPeerIsRepaired) {
  // The count 0x03 leaves two bytes of text. 0xFF cannot occur in UTF-8, so it is replaced by
  // U+FFFD, whose three bytes make the result longer than what was sent.
  const std::vector<std::byte> bytes{std::byte{0x03}, std::byte{0x00}, std::byte{0x61}, std::byte{0xFF}};
  NetReader reader(bytes);
  EXPECT_EQ(reader.ReadString(), "a\xEF\xBF\xBD");
}

TEST(WireEncodingTest, NullAndEmptyArraysDiffer) {
  NetWriter writer;
  writer.WriteNullArray();
  writer.WriteArray<int>(std::span<const int>(), [](NetWriter&, int) {});
  // A null array is the count -1, an empty one the count 0, and neither has elements after it.
  EXPECT_EQ(Bytes(writer), (ByteList{0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00}));
  NetReader reader(writer.bytes());
  EXPECT_EQ(reader.ReadArrayCount(28), std::nullopt);
  EXPECT_EQ(reader.ReadArrayCount(28), std::size_t{0});
}

}  // namespace
}  // namespace platform
