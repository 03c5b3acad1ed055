/*
 * Checks how a car's state is packed into one byte and read back. The low four bits hold the revs
 * as a level from 0 to 15, bits 7, 6 and 5 hold throttle, lights and driver out, and bit 4 is
 * unused. The reader supplies its own rev limit, so the byte carries a share of the limit and not
 * a number of revs. Two smaller helpers turn eight or four flags into a number.
 */
#include "online/room/byte_utils.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <span>
#include <stdexcept>

namespace {

using talvyn::ByteUtils;

struct StateCase {
  const char* what;
  float rpm, maxrpm;
  bool accel, light, playerOut;
  std::uint8_t byte;
};

class StateByte : public ::testing::TestWithParam<StateCase> {};

TEST_P(StateByte, PacksTheCarState) {
  const StateCase& c = GetParam();
  EXPECT_EQ(ByteUtils::Codebyte(c.rpm, c.maxrpm, c.accel, c.light, c.playerOut), c.byte) << c.what;
}

// In the first case 3000 / 6000 x 15 = 7.5 goes to 8, and with throttle 0x80 and lights 0x40 that
// makes 0xC8. Halves go to the even level, and levels stay within 0 to 15.
INSTANTIATE_TEST_SUITE_P(
    Cases, StateByte,
    ::testing::Values(StateCase{"half revs, throttle, lights, driver in: 7.5 rounds to 8", 3000, 6000, true, true,
                                false, 0xC8},
                      StateCase{"standing with the driver out", 0, 6000, false, false, true, 0x20},
                      StateCase{"at the limit", 6000, 6000, false, false, false, 0x0F},
                      StateCase{"6.5 rounds down to the even 6", 2600, 6000, false, false, false, 0x06},
                      StateCase{"just past the limit still reads as full", 6240, 6000, false, false, false, 0x0F},
                      StateCase{"twice the limit", 12000, 6000, true, false, false, 0x8F},
                      StateCase{"a backwards-turning engine reads as stopped", -500, 6000, false, true, false, 0x40},
                      StateCase{"a rev limit of 0 with the engine still", 0, 0, false, false, false, 0x00}));

TEST(StateByteReading, ReadsTheFlagsAndScalesTheLevelByTheCopysLimit) {
  float rpm = -1;
  bool accel = false, light = false, out = false;
  ByteUtils::UncodeByte(0xFF, 6000, rpm, accel, light, out);
  EXPECT_FLOAT_EQ(rpm, 6000);
  EXPECT_TRUE(accel && light && out);

  ByteUtils::UncodeByte(0x10, 6000, rpm, accel, light, out);  // bit 4 means nothing
  EXPECT_FLOAT_EQ(rpm, 0);
  EXPECT_FALSE(accel || light || out);

  // Level 8 of 15 on a limit of 7500 reads 4000; the exact half would be 3750, so rounding adds
  // 250 here.
  ByteUtils::UncodeByte(ByteUtils::Codebyte(3000, 6000, true, false, true), 7500, rpm, accel, light, out);
  EXPECT_FLOAT_EQ(rpm, 4000);  // level 8 of another car's 7500 rpm
  EXPECT_TRUE(accel && !light && out);
}

TEST(StateByteFlags, EightFlagsMakeAByteTopBitFirstAndNothingElseIs) {
  const std::array<bool, 8> flags = {true, false, false, false, false, true, false, true};
  EXPECT_EQ(ByteUtils::ConvertToByte(flags), 0x85);
  for (std::size_t count : {0u, 7u, 9u}) {
    // A plain array, because a vector of bool does not store bools that a span could view.
    const std::unique_ptr<bool[]> raw(new bool[count]());
    try {
      ByteUtils::ConvertToByte(std::span<const bool>(raw.get(), count));
      ADD_FAILURE() << count << " flags were taken";
    } catch (const std::invalid_argument& error) {
      EXPECT_STREQ(error.what(), "illegal number of bits");
    }
  }
  // Unlike the eight flags, these count from the low bit: 1 + 4 + 8 = 13.
  const std::array<bool, 4> four = {true, false, true, true};
  EXPECT_EQ(ByteUtils::FourChars2Byte(four), 13);
}

}  // namespace
