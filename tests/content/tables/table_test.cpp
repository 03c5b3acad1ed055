/*
 * Checks the JSON table reader, first on small invented tables and then on the tables in the
 * assets folder. TempTable puts text into a file, and ReadCars runs ReadTable over it with
 * ReadCar, which asks a row for each kind of field. A good table comes back as rows; a broken one
 * comes back empty, and its single logged error is taken from the test support and compared with
 * the expected text. The last tests call the game's own readers, so they depend on the shipped
 * data as well as on the code.
 */
#include "content/tables/table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "content/cars/car_looks.h"
#include "content/cars/car_rows.h"
#include "content/cars/led_programs.h"
#include "content/cars/part_rows.h"
#include "content/cars/wheel_set_content.h"
#include "content/garage/garage_hints.h"
#include "content/garage/wheel_offers.h"
#include "content/missions/mission_championship.h"
#include "content/missions/mission_courses.h"
#include "content/missions/mission_rows.h"
#include "content/roads/road_row.h"
#include "content/roads/station_upgrades.h"
#include "content/scenes/themes.h"
#include "content/sky/sky_looks.h"
#include "content/traffic/traffic_models.h"
#include "support/logged_errors.h"

namespace talvyn::content {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A table written to a file of its own, removed when the test ends.
class TempTable {
 public:
  // The test's name and a running number make the file name, so two tables alive in one test, as
  // in BrokenFileIsRejected, do not overwrite each other.
  explicit TempTable(std::string_view text)
      : path_(
            std::filesystem::temp_directory_path() /
            fmt::format("table-{}-{}.json", ::testing::UnitTest::GetInstance()->current_test_info()->name(), next_++)) {
    // The stream is a temporary that closes at the end of this statement, so the text is fully
    // written before a reader opens the file.
    std::ofstream(path_) << text;
  }
  // Running in the destructor, this also cleans up when a failed ASSERT leaves the test early.
  ~TempTable() { std::filesystem::remove(path_); }
  const std::filesystem::path& path() const { return path_; }

 private:
  static inline int next_ = 0;  // tables of one test live side by side
  std::filesystem::path path_;
};

struct Car {
  std::string name;
  float mass = 0;
  int doors = 0;
  bool convertible = false;
  platform::Color paint;
  glm::vec3 centre{};
  glm::vec2 size{};
  std::vector<float> gears;
};

// The names and ranges given here are the ones the expected error messages quote, so a change to
// either must be made in both places.
Car ReadCar(TableRow& row) {
  Car car;
  car.name = row.String("name");
  car.mass = row.Number("mass", 500, 3000);
  car.doors = row.Integer("doors", 2, 5);
  // Asking Has first makes the field optional: an absent one means false with no error. One that
  // is present still goes through Bool, so a value of 1 is rejected.
  car.convertible = row.Has("convertible") && row.Bool("convertible");
  car.paint = row.Colour("paint");
  car.centre = row.Vector3("centre");
  car.size = row.Vector2("size");
  // The range applies to each element, not to the length: an empty list passes, while [1, 20]
  // fails on the 20.
  car.gears = row.Numbers("gears", 0.1f, 10);
  return car;
}

// The result is all or nothing: one broken row leaves the caller with no cars, even when the other
// rows are good.
std::optional<std::vector<Car>> ReadCars(const std::filesystem::path& file) { return ReadTable<Car>(file, ReadCar); }

TEST(Table, ReadsEveryKindOfField) {
  TempTable table(R"([
    {"name": "coupe", "mass": 1200, "doors": 2, "convertible": true, "paint": "#FF800040",
     "centre": [0, 0.5, -0.1], "size": [1.8, 4.2], "gears": [3.5, 2.1, 1.0]},
    {"name": "van", "mass": 2000.5, "doors": 5, "paint": [0.25, 0.5, 1], "centre": [0, 1, 0], "size": [2, 5],
     "gears": []}
  ])");
  auto cars = ReadCars(table.path());
  ASSERT_TRUE(cars);
  ASSERT_EQ(cars->size(), 2u);
  const Car& coupe = (*cars)[0];
  EXPECT_EQ(coupe.name, "coupe");
  EXPECT_EQ(coupe.doors, 2);
  EXPECT_TRUE(coupe.convertible);
  // The hex digits run red, green, blue, alpha: 80 is 128 and the closing 40 is 64, each over 255.
  EXPECT_EQ(coupe.paint, (platform::Color{1, 128 / 255.0f, 0, 64 / 255.0f}));
  EXPECT_EQ(coupe.centre, glm::vec3(0, 0.5f, -0.1f));
  EXPECT_EQ(coupe.size, glm::vec2(1.8f, 4.2f));
  EXPECT_THAT(coupe.gears, ElementsAre(3.5f, 2.1f, 1.0f));
  const Car& van = (*cars)[1];
  EXPECT_FLOAT_EQ(van.mass, 2000.5f);
  // The van's row has no convertible field at all, which covers the optional path in ReadCar.
  EXPECT_FALSE(van.convertible);
  // An array of three channels is taken as fractions already, and the alpha it lacks becomes 1.
  EXPECT_EQ(van.paint, (platform::Color{0.25f, 0.5f, 1, 1}));
  EXPECT_TRUE(van.gears.empty());
}

TEST(Table, HexColourWithoutAlphaIsOpaque) {
  TempTable table(R"([{"name": "a", "mass": 900, "doors": 3, "paint": "#102030", "centre": [0, 0, 0],
                       "size": [1, 1], "gears": [1]}])");
  auto cars = ReadCars(table.path());
  ASSERT_TRUE(cars);
  EXPECT_EQ((*cars)[0].paint, (platform::Color{16 / 255.0f, 32 / 255.0f, 48 / 255.0f, 1}));
}

// Each broken row beside a good one: the table is rejected and the one error names file, row and field.
TEST(Table, BrokenRowNamesFileRowAndField) {
  // This row goes first in each table, so the broken one is reported as row 1: rows are counted
  // from 0.
  const std::string good =
      R"({"name": "ok", "mass": 1000, "doors": 4, "paint": "#FFFFFF", "centre": [0, 0, 0], "size": [1, 1],
          "gears": [1]})";
  struct Case {
    std::string row;
    std::string message;
  };
  // Each row breaks one rule only, so the message can be pinned down exactly. The last two differ
  // in form: without a name the message has no quoted name after the row number, and a row that is
  // not an object has no field to report.
  const Case cases[] = {
      {R"({"name": "a", "doors": 4, "paint": "#FFFFFF", "centre": [0,0,0], "size": [1,1], "gears": [1]})",
       R"(row 1 ("a") field "mass" is missing)"},
      {R"({"name": "b", "mass": "heavy", "doors": 4, "paint": "#FFFFFF", "centre": [0,0,0], "size": [1,1],
           "gears": [1]})",
       R"(row 1 ("b") field "mass" is not a number)"},
      {R"({"name": "c", "mass": 100, "doors": 4, "paint": "#FFFFFF", "centre": [0,0,0], "size": [1,1],
           "gears": [1]})",
       R"(row 1 ("c") field "mass" is 100, out of 500..3000)"},
      {R"({"name": "d", "mass": 1000, "doors": 4.5, "paint": "#FFFFFF", "centre": [0,0,0], "size": [1,1],
           "gears": [1]})",
       R"(row 1 ("d") field "doors" is not a whole number)"},
      {R"({"name": "e", "mass": 1000, "doors": 4, "convertible": 1, "paint": "#FFFFFF", "centre": [0,0,0],
           "size": [1,1], "gears": [1]})",
       R"(row 1 ("e") field "convertible" is not true or false)"},
      {R"({"name": "f", "mass": 1000, "doors": 4, "paint": "#FFFFF", "centre": [0,0,0], "size": [1,1],
           "gears": [1]})",
       R"(row 1 ("f") field "paint" is not a colour)"},
      {R"({"name": "g", "mass": 1000, "doors": 4, "paint": "#GG0000", "centre": [0,0,0], "size": [1,1],
           "gears": [1]})",
       R"(row 1 ("g") field "paint" is not a colour)"},
      {R"({"name": "h", "mass": 1000, "doors": 4, "paint": [1, 2, 0], "centre": [0,0,0], "size": [1,1],
           "gears": [1]})",
       R"(row 1 ("h") field "paint" has a channel out of 0..1)"},
      {R"({"name": "i", "mass": 1000, "doors": 4, "paint": "#FFFFFF", "centre": [0,0], "size": [1,1],
           "gears": [1]})",
       R"(row 1 ("i") field "centre" is not an array of 3 numbers)"},
      {R"({"name": "j", "mass": 1000, "doors": 4, "paint": "#FFFFFF", "centre": [0,0,0], "size": [1,"x"],
           "gears": [1]})",
       R"(row 1 ("j") field "size" is not an array of 2 numbers)"},
      {R"({"name": "k", "mass": 1000, "doors": 4, "paint": "#FFFFFF", "centre": [0,0,0], "size": [1,1],
           "gears": [1, 20]})",
       R"(row 1 ("k") field "gears" holds 20, out of 0.1..10)"},
      {R"({"name": "l", "mass": 1000, "doors": 4, "paint": "#FFFFFF", "centre": [0,0,0], "size": [1,1],
           "gears": [1], "colour": "#000000"})",
       R"(row 1 ("l") field "colour" is not a field of this table)"},
      {R"({"mass": 1000, "doors": 4, "paint": "#FFFFFF", "centre": [0,0,0], "size": [1,1], "gears": [1]})",
       R"(row 1 field "name" is missing)"},
      {R"(7)", R"(row 1: a row is an object)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    TempTable table("[" + good + "," + c.row + "]");
    EXPECT_FALSE(ReadCars(table.path()));
    // Taken afresh in each round, so that the count below covers this row alone and errors of
    // earlier rows do not add up.
    auto errors = test_support::CurrentErrors().Take();
    // A single error also shows that one fault does not set off others: the bare 7 has none of the
    // required fields, yet is reported once.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr(table.path().generic_string() + " " + c.message));
  }
}

TEST(Table, BrokenFileIsRejected) {
  // The comma before the closing brace makes this invalid JSON, while the next table is valid JSON
  // of the wrong shape, so the two reach different errors.
  TempTable not_json(R"([{"name": "a",]])");
  TempTable not_array(R"({"name": "a"})");
  const std::filesystem::path missing = std::filesystem::temp_directory_path() / "no-such-table.json";
  const std::pair<std::filesystem::path, std::string> cases[] = {
      {not_json.path(), ": not JSON"},
      {not_array.path(), ": a table is an array of rows"},
      {missing, ": cannot be read"},
  };
  // These faults concern the file as a whole, so the message follows the path directly, with no
  // row or field in it.
  for (const auto& [path, message] : cases) {
    EXPECT_FALSE(ReadCars(path));
    auto errors = test_support::CurrentErrors().Take();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr(path.generic_string() + message));
  }
}

// Every table the game ships reads without an error; a new file in assets needs its reader listed here.
TEST(Table, EveryGameTableLoads) {
  // Keys are file names without a folder, as the loop below looks them up. The lambdas reduce
  // readers with different row types to one yes or no.
  const std::map<std::string, std::function<bool()>> readers = {
      {kThemesTable, [] { return ReadThemes().has_value(); }},
      {"roads.json", [] { return ReadRoadRows().has_value(); }},
      {kSkyTable, [] { return ReadSkyLooks().has_value(); }},
      {kCarsTable, [] { return ReadCarRows(kCarsTable).has_value(); }},
      {kCarLooksTable, [] { return ReadCarLooksTable().has_value(); }},
      {kTrafficTable, [] { return ReadTrafficModels().has_value(); }},
      {kPartsTable, [] { return ReadPartRows().has_value(); }},
      {kWheelSetsTable, [] { return ReadWheelSetRows().has_value(); }},
      {kWheelOffersTable, [] { return ReadWheelOffers().has_value(); }},
      {kHintsTable, [] { return ReadHints().has_value(); }},
      {kStationUpgradesTable, [] { return ReadStationUpgrades().has_value(); }},
      {kLedProgramsTable, [] { return ReadLedPrograms().has_value(); }},
      {kMissionsTable, [] { return ReadMissionRows().has_value(); }},
      {kMissionCoursesTable, [] { return ReadMissionCourses().has_value(); }},
      {kChampionshipTable, [] { return ReadChampionshipRaces().has_value(); }},
  };
  int tables = 0;
  // The iterator does not go into subfolders, so only tables directly in the assets folder are
  // checked.
  for (const auto& entry : std::filesystem::directory_iterator(AssetsFolder())) {
    if (entry.path().extension() != ".json") continue;
    const std::string file = entry.path().filename().string();
    SCOPED_TRACE(file);
    auto reader = readers.find(file);
    // This must stop the test, because the next line calls through the iterator, which an unlisted
    // file would leave at the end of the map.
    ASSERT_NE(reader, readers.end()) << "no reader for this table";
    EXPECT_TRUE(reader->second());
    ++tables;
  }
  // The loop catches a file without a reader; this catches the reverse. If a listed table is
  // removed or renamed away, the count falls short of the number of readers.
  EXPECT_EQ(tables, static_cast<int>(readers.size()));
}

TEST(Table, ThemesKeepTheirColours) {
  auto themes = ReadThemes();
  ASSERT_TRUE(themes);
  ASSERT_EQ(themes->size(), 3u);
  // Themes are compared by position, so reordering the rows of the table fails here even if their
  // contents are unchanged.
  EXPECT_EQ((*themes)[0].name, "graphite");
  EXPECT_EQ((*themes)[1].name, "sand");
  EXPECT_EQ((*themes)[2].name, "ocean");
  // The panel is slightly see-through: its alpha E6 is 230 / 255, about 0.9.
  EXPECT_EQ((*themes)[0].Panel, (platform::Color{0x1A / 255.0f, 0x1F / 255.0f, 0x29 / 255.0f, 0xE6 / 255.0f}));
  EXPECT_EQ((*themes)[2].BrigthButtonBackGrnd, (platform::Color{0x24 / 255.0f, 0x59 / 255.0f, 0x80 / 255.0f, 1}));
}

}  // namespace
}  // namespace talvyn::content
