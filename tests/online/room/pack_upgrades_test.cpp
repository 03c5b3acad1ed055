#include "online/room/pack_upgrades.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using talvyn::PackUpgrades;

TEST(PackUpgrades, FlagJOfByteIIsFlag8IPlusJAndALooseTailIsDropped) {
  std::array<bool, 19> flags{};                       // two whole bytes and three flags over
  flags[0] = flags[6] = true;                         // 'A': 0x41
  flags[8 + 1] = flags[8 + 5] = flags[8 + 6] = true;  // 'b': 0x62
  flags[16] = true;
  EXPECT_EQ(PackUpgrades::BitArrayToStr(flags), "Ab");

  const std::array<bool, 8> top_only = {false, false, false, false, false, false, false, true};
  EXPECT_EQ(PackUpgrades::BitArrayToStr(top_only), "?");  // 0x80 is no ASCII character
}

}  // namespace
