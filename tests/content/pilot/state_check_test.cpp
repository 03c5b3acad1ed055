// The values `expect-state` reads out of a `state` line, and how it compares them.

#include "content/pilot/state_check.h"

#include <gtest/gtest.h>

#include "platform/text/json.h"

namespace talvyn::pilot {
namespace {

TEST(StateMismatch, ComparesTheValueAtADottedPathOfKeysAndListPlaces) {
  const platform::Json state =
      platform::ParseJson(
          R"({"on_foot": true, "driver": {"state": "Walk", "position": [-40.5, 0.25, 324]}, "car": null})")
          .value();
  const struct {
    const char *path, *comparison, *expected;
    bool holds;
  } cases[] = {
      {"on_foot", "=", "true", true},
      {"on_foot", "=", "false", false},
      {"driver.state", "=", "Walk", true},
      {"driver.state", "=", "\"Run\"", false},
      {"driver.position.0", "<", "-40", true},
      {"driver.position.0", ">", "-40", false},
      {"driver.position.2", "=", "324.0", true},
      {"car", "=", "null", true},
      {"driver.state", ">", "1", false},  // a word is no number
  };
  for (const auto& c : cases) {
    EXPECT_EQ(!StateMismatch(state, c.path, c.comparison, c.expected), c.holds) << c.path << c.comparison << c.expected;
  }
}

TEST(StateMismatch, APathThatLeadsNowhereSaysSo) {
  const platform::Json state = platform::ParseJson(R"({"driver": {"position": [1, 2, 3]}})").value();
  for (const char* path : {"driver.heading", "driver.position.3", "driver.position.x", "driver.position.1.y"}) {
    EXPECT_EQ(StateMismatch(state, path, "=", "1"), "the state has no " + std::string(path));
  }
  EXPECT_EQ(StateMismatch(state, "driver.position.1", "=", "1"), "driver.position.1 is 2");
}

// What one game saw happen at a place, the other sees near there: positions within so many metres, straight line.
TEST(StateNotNear, HoldsForNumbersAndPositionsWithinTheDistance) {
  const platform::Json state =
      platform::ParseJson(R"({"sound": [-92, 0.5, 49], "speed": 20, "name": "hen", "flat": [1, 2]})").value();
  const struct {
    const char *path, *expected;
    double metres;
    bool holds;
  } cases[] = {
      {"sound", "[-90, 1.5, 47]", 3, true},  // 3 m away
      {"sound", "[-90, 1.5, 47]", 2.9, false},
      {"sound", "[-92, 49]", 100, false},  // not the same kind of place
      {"speed", "22.5", 2.5, true},
      {"speed", "22.5", 2, false},
      {"name", "\"hen\"", 1, false},  // no number
      {"flat", "[1, \"2\"]", 1, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(!StateNotNear(state, c.path, c.expected, c.metres), c.holds) << c.path << " " << c.expected;
  }
  EXPECT_EQ(StateNotNear(state, "sound.3", "1", 1), "the state has no sound.3");
}

}  // namespace
}  // namespace talvyn::pilot
