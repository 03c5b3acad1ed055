/*
 * Checks three unrelated T4 helpers: clock text from fractional hours, the number in a menu
 * command, and the gravity switch, which acts on the fixture's world.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/helpers/t4.h"
#include "game_fixture.h"
#include "platform/physics/physics.h"

namespace talvyn {
namespace {

TEST(ClockText, MinutesRoundHalvesToEvenAndCarryIntoTheHourAndPastMidnight) {
  struct Case {
    float hours;
    const char* text;
  };
  // For 12.375 the fraction is 0.375 * 60 = 22.5 minutes, rounded to the even 22. For 6.999 it is
  // 59.94, which rounds to 60 and must carry to 7:00 instead of showing 6:60.
  for (const Case& c : {
           Case{6.0f, "6:00"},
           Case{7.0f + 5.0f / 60, "7:05"},
           Case{12.25f, "12:15"},
           Case{12.375f, "12:22"},  // 22.5 minutes
           Case{6.999f, "7:00"},
           Case{23.995f, "0:00"},
       }) {
    EXPECT_EQ(T4::FloatToDayTime(c.hours), c.text) << c.hours;
  }
}

TEST(MenuCommand, TheNumberAfterTheSeparatorOrZeroWithoutOne) {
  EXPECT_EQ(T4::GetValue("getstars:50", ":"), 50);
  EXPECT_EQ(T4::GetValue("shift:-3", ":"), -3);
  EXPECT_EQ(T4::GetValue(":50", ":"), 0);  // the separator first
  EXPECT_EQ(T4::GetValue("getstars", ":"), 0);
  // Once a separator is found the rest must be a complete int. Overflow throws invalid_argument as
  // well, not the out_of_range that std::stoi would give.
  for (const char* malformed : {"getstars:", "getstars:fifty", "getstars:5x", "getstars:99999999999"}) {
    EXPECT_THROW(T4::GetValue(malformed, ":"), std::invalid_argument) << malformed;
  }
}

using RoomGravity = testing::GameTest;

TEST_F(RoomGravity, SwitchesBetweenNothingAndTheRoomsGravity) {
  T4::TurnGravity(false);
  EXPECT_EQ(world.physics().gravity(), glm::vec3(0));
  T4::TurnGravity(true);
  EXPECT_EQ(world.physics().gravity(), glm::vec3(0, -9.8f, 0));
}

}  // namespace
}  // namespace talvyn
