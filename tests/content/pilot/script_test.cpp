/*
 * Feeds small scripts to ParseScript and checks the flat list of steps or the error that comes
 * back. Each step carries a verb, its arguments and the line it was written on. Scripts are only
 * parsed here, so no game world is needed.
 */
#include "content/pilot/script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using talvyn::pilot::ParseScript;
using testing::ElementsAre;

TEST(PilotScript, StepsWithCommentsFreeTextAndJson) {
  const auto parsed = ParseScript(
      "# drive to the map\n"
      "store CarName \"Niva\"\n"
      "plain-store Paint {\"color\": [1, 0, 0, 1]}\n"
      "\n"
      "start garage   # from the hub\n"
      "type Привет, мир #1 is a comment\n"
      "drag Canvas/Wheel 40 -5\n"
      "expect-text <color=#FF0000>Go</color>\n"
      "state\n");
  ASSERT_FALSE(parsed.error);
  // Stops the test on a wrong count, since the checks below index up to steps[6].
  ASSERT_EQ(parsed.steps.size(), 7u);
  EXPECT_THAT(parsed.steps[0].arguments, ElementsAre("CarName", "\"Niva\""));
  EXPECT_THAT(parsed.steps[1].arguments, ElementsAre("Paint", "{\"color\": [1, 0, 0, 1]}"));
  EXPECT_EQ(parsed.steps[2].line, 5);
  EXPECT_THAT(parsed.steps[2].arguments, ElementsAre("garage"));
  // Free text keeps its inner spaces as one argument and ends before " #"; the # inside
  // <color=#FF0000> follows no space and stays.
  EXPECT_THAT(parsed.steps[3].arguments, ElementsAre("Привет, мир"));
  EXPECT_THAT(parsed.steps[4].arguments, ElementsAre("Canvas/Wheel", "40", "-5"));
  EXPECT_THAT(parsed.steps[5].arguments, ElementsAre("<color=#FF0000>Go</color>"));  // not a comment
  EXPECT_TRUE(parsed.steps[6].arguments.empty());
}

TEST(PilotScript, BadLinesNameTheirNumber) {
  struct Case {
    const char* script;
    int line;
  };
  // An unclosed "repeat" is reported at its own line, 1, not at the script's end.
  for (const Case& c : {Case{"wait 1\nfly 3\n", 2}, Case{"drag a 1\n", 1}, Case{"state\n\nstate now\n", 3},
                        Case{"shot\n", 1}, Case{"repeat 2\nstate\n", 1}, Case{"state\nend-repeat\n", 2},
                        Case{"repeat 0\nend-repeat\n", 1}, Case{"repeat two\nend-repeat\n", 1}}) {
    const auto parsed = ParseScript(c.script);
    ASSERT_TRUE(parsed.error) << c.script;
    EXPECT_EQ(parsed.error->line, c.line) << c.script;
  }
}

// Blocks repeat their steps in order, nested ones inside each round of the outer, with their own lines.
TEST(PilotScript, RepeatedBlocks) {
  const auto parsed = ParseScript(
      "mark\n"
      "repeat 2\n"
      "  click connect_room\n"
      "  repeat 2\n"
      "    wait 1\n"
      "  end-repeat\n"
      "end-repeat\n"
      "state\n");
  ASSERT_FALSE(parsed.error);
  std::vector<std::pair<std::string, int>> steps;
  for (const auto& step : parsed.steps) steps.emplace_back(step.verb, step.line);
  using Seen = std::pair<std::string, int>;
  // Blocks come out unrolled: 1 mark + 2 × (1 click + 2 waits) + 1 state = 8 steps, with copies
  // sharing their source line.
  EXPECT_THAT(steps, ElementsAre(Seen{"mark", 1}, Seen{"click", 3}, Seen{"wait", 5}, Seen{"wait", 5}, Seen{"click", 3},
                                 Seen{"wait", 5}, Seen{"wait", 5}, Seen{"state", 8}));
}

}  // namespace
