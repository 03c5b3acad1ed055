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

}  // namespace
}  // namespace talvyn::pilot
