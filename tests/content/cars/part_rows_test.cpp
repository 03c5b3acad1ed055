// The parts table rejects what would give a car a part it cannot use, naming the file, the row and the field.

#include "content/cars/part_rows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/logged_errors.h"

namespace talvyn::content {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Writes the text to a file, expects the reader to refuse it and returns the errors logged. The
// stream is a temporary, so the file is closed and complete before it is read. Its fixed name is
// the one the test below looks for in the message.
std::vector<std::string> ErrorsOf(std::string_view text) {
  const auto path = std::filesystem::temp_directory_path() / "parts-rows-test.json";
  std::ofstream(path) << text;
  EXPECT_FALSE(ReadPartRows(path.string()));
  std::filesystem::remove(path);
  return test_support::CurrentErrors().Take();
}

TEST(PartRows, ABadRowIsNamedWithItsField) {
  // The field is matched with its quotes, so the bare word elsewhere in a message doesn't count.
  // Rows are numbered from 0: of two rows that clash over one car, the second is blamed, as "row
  // 1".
  const struct {
    const char* table;
    const char* field;
  } cases[] = {
      {R"([{"part": "no_such_part", "fits": ["all"], "kind": "turbo"}])", "\"part\""},
      {R"([{"part": "turbo1", "fits": ["NoSuchCar"], "kind": "turbo"}])", "\"fits\""},
      {R"([{"part": "turbo1", "fits": ["all"], "kind": "nowhere"}])", "\"kind\""},
      {R"([{"part": "spoiler", "fits": ["all"], "kind": "p1", "show": ["Wing"]}])", "\"show\""},
      {R"([{"part": "turbo1", "fits": ["all"], "kind": "turbo", "turbo_bar": 9}])", "\"turbo_bar\""},
      {R"([{"part": "turbo1", "fits": ["all"], "kind": "turbo", "torque_k": [0, 1, 1.1, 0, 1, 1]}])", "\"torque_k\""},
      {R"([{"part": "turbo1", "fits": ["all"], "kind": "turbo", "boost": 1}])", "\"boost\""},
      // Given twice to one car, and requiring a part that no car takes.
      {R"([{"part": "turbo1", "fits": ["all"], "kind": "turbo"}, {"part": "turbo1", "fits": ["saloon"], "kind": "turbo"}])",
       "row 1 (turbo1) field \"fits\""},
      {R"([{"part": "turbo2", "fits": ["all"], "kind": "turbo", "requires": ["turbo1"]}])",
       "row 0 (turbo2) field \"requires\""},
      // Requiring a part of its own kind, which fitting it would take off.
      {R"([{"part": "turbo1", "fits": ["all"], "kind": "turbo"}, {"part": "turbo2", "fits": ["all"], "kind": "turbo", "requires": ["turbo1"]}])",
       "row 1 (turbo2) field \"requires\" names turbo1, of its own kind"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    // ElementsAre with a single matcher asks for exactly one error, so a table that logs a second
    // complaint fails even when the first is right.
    EXPECT_THAT(ErrorsOf(c.table), ElementsAre(AllOf(HasSubstr("parts-rows-test.json"), HasSubstr(c.field))));
  }
}

// A row naming the car outranks one naming its kind and doesn't count as the part given twice.
// Vaz2107 matches both rows and takes 0.7; Vaz2106 matches only "engine" and keeps 0.4.
TEST(PartRows, ARowForTheCarItselfTakesThePlaceOfItsKinds) {
  const auto path = std::filesystem::temp_directory_path() / "parts-rows-override.json";
  std::ofstream(path) << R"([{"part": "turbo1", "fits": ["engine"], "kind": "turbo", "turbo_bar": 0.4},
                             {"part": "turbo1", "fits": ["Vaz2107"], "kind": "turbo", "turbo_bar": 0.7}])";
  const auto rows = ReadPartRows(path.string());
  // Removed before the assertion, so a failed read leaves no file behind.
  std::filesystem::remove(path);
  ASSERT_TRUE(rows);
  const auto bar = [&](const char* car) {
    const auto parts = PartsOf(*rows, *FindCarRow(car));
    // -1 stands for any count but one. If both rows reached Vaz2107 the check would fail, rather
    // than pass or not by whichever came first.
    return parts.size() == 1 ? parts[0]->turbo->bar : -1.0f;
  };
  EXPECT_FLOAT_EQ(bar("Vaz2107"), 0.7f);
  EXPECT_FLOAT_EQ(bar("Vaz2106"), 0.4f);
  EXPECT_TRUE(PartsOf(*rows, *FindCarRow("ViruzovaziZ5")).empty()) << "the electric car has no engine to boost";
}

}  // namespace
}  // namespace talvyn::content
