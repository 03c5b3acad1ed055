// The cars table: every car of the game has its row, each as the simulation needs it, and a row that would
// make a car undrivable is refused with the field named.

#include "content/cars/car_rows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/tables/table.h"
#include "platform/text/json.h"
#include "support/logged_errors.h"

namespace talvyn::content {
namespace {

using ::testing::HasSubstr;

// The game's cars in the order the garage offers them.
const char* const kCarNames[] = {
    "Uaz",      "Vesta",        "Camry",     "Gelik",   "VestaNG", "Priora",  "Accord",    "A5",       "S600",
    "E34",      "ViruzovaziZ5", "BmwX5",     "M4",      "Octavia", "Polo",    "Vaz2107",   "Granta",   "Vaz2106",
    "Vaz21099", "Vaz2110",      "M5",        "Vaz2101", "Samara2", "Solaris", "Niva",      "Xray",     "Volga",
    "Oka",      "Zaz",          "Gazelle",   "Buhanka", "Zil",     "Kamaz",   "VestaWtcc", "SamaraV1", "PrioraV1",
    "GrantaV1", "GrantaV2",     "Vaz2107V2", "FocusRS", "EvoX",    "Impreza", "VolgaV8",   "Skyline",  "Supra",
};

TEST(CarsTable, HoldsEveryCarOnceWithItsRunningGear) {
  const std::vector<CarRow>& rows = CarRows();
  // Asserted, not expected, because the loop indexes kCarNames by the row's position.
  ASSERT_EQ(rows.size(), std::size(kCarNames));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const CarRow& car = rows[i];
    SCOPED_TRACE(car.name);
    // Compared position by position, so a row moved within the table fails as surely as a missing
    // one.
    EXPECT_EQ(car.name, kCarNames[i]);
    EXPECT_EQ(car.engine.electric, car.name == "ViruzovaziZ5");
    EXPECT_EQ(car.can_stall, !car.engine.electric);
    EXPECT_FALSE(car.automatic);
    // The limit sits 50 rpm under the curve's last point: a curve ending at 6000 needs max_rpm
    // 5950, which keeps the engine inside the range the curve covers.
    EXPECT_EQ(car.engine.max_rpm, car.engine.torque_curve.back().x - 50);
    EXPECT_EQ(car.axles.size(), car.name == "Kamaz" ? 3u : 2u);
    EXPECT_EQ(car.lorry(), car.name == "Zil" || car.name == "Kamaz");
  }
  // Comparing addresses checks that the lookup returns the table's own row and not a copy; an
  // unknown name gives null.
  EXPECT_EQ(FindCarRow("Supra"), &rows.back());
  EXPECT_EQ(FindCarRow("Lada"), nullptr);
}

// The first row of the game's table with one field changed, written to a file of its own.
class ChangedRow {
 public:
  ChangedRow(const std::string& field, platform::Json value)
      : path_(std::filesystem::temp_directory_path() / ("cars-" + field + ".json")) {
    // Starting from the game's own table keeps the other fields as they are there, so the changed
    // field is the one cause of a refusal.
    std::ifstream in(AssetsFolder() / kCarsTable);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    platform::Json row = platform::ParseJson(text).value()[0];
    row[field] = std::move(value);
    // The reader expects an array of rows, so the single row is wrapped in one. The stream is a
    // temporary, closed at the end of this statement, so the file is complete before it is read.
    std::ofstream(path_) << platform::Json::array({row}).dump();
  }
  // Two cases change the same field and so share a file name; removing the file here gives the
  // second a fresh start.
  ~ChangedRow() { std::filesystem::remove(path_); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

TEST(CarsTable, RefusesARowThatCouldNotDrive) {
  struct Case {
    const char* field;
    platform::Json value;
    const char* says;
  };
  // Each value breaks one rule, and the text beside it is a piece of the expected message. A lone
  // spring value, for instance, is refused because the first row's car has two axles.
  const Case cases[] = {
      {"torque_rpm", {1000, 1500, 2000, 2500, 3000, 3500, 4000, 4700}, "starts above idle"},
      {"torque_nm", {30, 40, 50, 60, 64, 60, 50, 40}, "peaks below 65"},
      {"torque_nm", {205, 205, 205, 205, 205, 195, 176, 144}, "never rises above idle"},
      {"shift_up_rpm", 4600, "within 100 rpm"},
      {"clutch_rpm", {700, 1400}, "opens below idle"},
      {"spring", {41500}, "1 values for 2 axles"},
      {"gears", {-4.1, 4.1, 0, 2.2}, "reverse, neutral"},
      {"tyres", "slicks", "not a tyre family"},
      {"drive", "4x4", "not a known name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    // Lives until the end of this pass, so the file is there while ReadCarRows runs.
    ChangedRow table(c.field, c.value);
    EXPECT_FALSE(ReadCarRows(table.path()));
    const std::vector<std::string> errors = test_support::CurrentErrors().Take();
    // Exactly one error per case: the bad field must not set off further complaints. The assert
    // also guards errors[0] below.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr(std::string("field \"") + c.field + "\""));
    EXPECT_THAT(errors[0], HasSubstr(c.says));
  }
}

}  // namespace
}  // namespace talvyn::content
