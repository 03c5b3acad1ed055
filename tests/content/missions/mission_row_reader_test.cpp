// The mission table's reader: what a row must hold, and what it may not.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "content/missions/mission_rows.h"
#include "support/logged_errors.h"

namespace talvyn::content {
namespace {

using ::testing::HasSubstr;

// Six texts and a car: what every row needs besides its goal.
constexpr const char* kTexts =
    R"("level": "polygon", "car": "Niva", "description_en": "d", "description_ru": "д", "sucess_en": "s",
       "sucess_ru": "у", "failed_en": "f", "failed_ru": "п")";

// The rows are wrapped in brackets, so what reaches the reader is one JSON array. The file is
// named after the running test, which keeps the tests here from writing to the same path, and it
// is removed whether the rows were read or refused.
std::optional<std::vector<FactoryMissionDescription>> ReadRows(const std::string& rows) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() /
      (std::string("missions-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
  // The stream is a temporary that closes at the end of this statement, so the text is written out
  // before the reader opens the file.
  std::ofstream(file) << "[" << rows << "]";
  auto read = ReadMissionRows(file);
  std::filesystem::remove(file);
  return read;
}

// `fields` must hold at least one field: with an empty text the object would open with a comma and
// not be JSON.
std::string Row(const std::string& fields) { return "{" + fields + ", " + kTexts + "}"; }

TEST(MissionRows, ReadsEachGoalWithItsValuesAndTheCarsSetUp) {
  const auto rows =
      ReadRows(Row(R"("goal": "fmTime", "time": 45, "addMass": 250, "add_objects": ["Props/crate"])") + "," +
               Row(R"("goal": "fmSpeed", "time": 12, "speed": 60, "automaticGeartbox": true)") + "," +
               Row(R"("goal": "fmMaxSpeedOnWay", "speed": 110, "custom_cx": 0.45, "material": "white")"));
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 3u);
  using Target = MissionTarget::fmTarget;
  EXPECT_EQ((*rows)[0].target.missionTarget, Target::fmTime);
  EXPECT_FLOAT_EQ((*rows)[0].target.valueTime, 45);
  EXPECT_EQ((*rows)[0].addMass, 250);
  EXPECT_EQ((*rows)[0].add_objects, std::vector<std::string>{"Props/crate"});
  EXPECT_EQ((*rows)[1].target.missionTarget, Target::fmSpeed);
  EXPECT_FLOAT_EQ((*rows)[1].target.valueSpeed, 60);
  EXPECT_TRUE((*rows)[1].automaticGeartbox);
  EXPECT_EQ((*rows)[2].target.missionTarget, Target::fmMaxSpeedOnWay);
  EXPECT_FLOAT_EQ((*rows)[2].custom_cx, 0.45f);
  EXPECT_EQ((*rows)[2].material, "white");
  EXPECT_EQ((*rows)[2].car, "Niva");
  EXPECT_EQ((*rows)[2].failed_ru, "п");
}

TEST(MissionRows, ABadRowIsRefusedWithItsField) {
  struct Case {
    std::string rows;
    const char* field;
  };
  // One row and then k = 1 to 15 gives sixteen well-formed rows, so their number is the one thing
  // wrong.
  const std::string sixteen = [] {
    std::string rows = Row(R"("goal": "fmSpeed", "time": 10, "speed": 50)");
    for (int k = 1; k < 16; ++k) rows += "," + Row(R"("goal": "fmSpeed", "time": 10, "speed": 50)");
    return rows;
  }();
  // The `car` case is spelled out without kTexts, which would bring in a good car. It lacks most
  // of the texts too, yet a single error naming the car is expected.
  const Case cases[] = {
      {Row(R"("goal": "fmDrift", "time": 10)"), "goal"},
      {Row(R"("goal": "fmTime")"), "time"},
      {Row(R"("goal": "fmTime", "time": 10, "speed": 90)"), "speed"},          // a speed this goal never asks for
      {Row(R"("goal": "fmMaxSpeedOnWay", "speed": 90, "time": 10)"), "time"},  // no time limit on the way
      {Row(R"("goal": "fmSpeed", "time": 10, "speed": 90, "addMas": 10)"), "addMas"},
      {R"({"goal": "fmSpeed", "time": 10, "speed": 90, "level": "polygon", "car": "Lada", "description_en": "d"})",
       "car"},
      {sixteen, "goal"},  // one mission more than the series has
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    EXPECT_FALSE(ReadRows(c.rows));
    const std::vector<std::string> errors = test_support::CurrentErrors().Take();
    ASSERT_EQ(errors.size(), 1u);
    // The quotes are part of the match, so a message about "addMass" would not pass for one about
    // "addMas".
    EXPECT_THAT(errors[0], HasSubstr(std::string("\"") + c.field + "\""));
  }
}

}  // namespace
}  // namespace talvyn::content
