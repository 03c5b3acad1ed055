/*
 * Checks that parsing rejects malformed text with a reason, and that dumping writes compact, valid
 * JSON whose floats read back as the same floats.
 */
#include "platform/text/json.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(Json, BadTextGivesNothingAndAReason) {
  // Includes a string with half a UTF-8 letter and a complete value followed by extra text; both
  // must fail as a whole.
  for (const char* bad : {"", "{", "{\"a\":1,}", "[1 2]", "{\"name\":\"\xD0\"}", "nul", "{\"a\":1} x"}) {
    std::string error;
    EXPECT_EQ(platform::ParseJson(bad, &error), std::nullopt) << bad;
    EXPECT_FALSE(error.empty()) << bad;
    EXPECT_EQ(platform::ParseOrderedJson(bad), std::nullopt) << bad;
  }
  const std::optional<platform::Json> parsed = platform::ParseJson(R"({"CarName":"Niva","stars":12,"k":[0.5]})");
  ASSERT_TRUE(parsed);
  EXPECT_EQ((*parsed)["CarName"], "Niva");
  EXPECT_EQ((*parsed)["k"][0], 0.5);
}

TEST(Json, FloatsInTheirShortestFormWithAPoint) {
  platform::OrderedJson record;
  record["partType"] = 0;
  // Widened to double, 1.6f is about 1.60000002, and those digits would show if it were stored
  // directly.
  record["speed"] = platform::JsonFloat(1.6f);
  // The ".0" matters: without it the number would read back as an integer.
  record["rpm"] = platform::JsonFloat(105.0f);
  record["tiny"] = platform::JsonFloat(1e-7f);
  // JSON has no NaN, so null takes its place.
  record["broken"] = platform::JsonFloat(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(platform::DumpJson(record), R"({"partType":0,"speed":1.6,"rpm":105.0,"tiny":1e-07,"broken":null})");
  const std::optional<platform::Json> back = platform::ParseJson(platform::DumpJson(record));
  ASSERT_TRUE(back);
  EXPECT_EQ((*back)["speed"].get<float>(), 1.6f);
  EXPECT_TRUE((*back)["rpm"].is_number_float());
}

TEST(Json, BrokenTextInStringsIsReplacedWhenWritten) {
  const platform::Json value = {{"name", "Ж\xD0"}};
  EXPECT_EQ(platform::DumpJson(value), "{\"name\":\"Ж\uFFFD\"}");
}

}  // namespace
