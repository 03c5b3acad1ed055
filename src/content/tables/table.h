#pragma once
// The game's tables: JSON files in the assets folder, each an array of rows (objects). A row's fields are read
// with their type and range checked; the first fault of a table is logged as an error that names the file, the
// row (its index and "name") and the field, and the whole table is rejected.
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"

namespace talvyn::content {

// The folder of the game's data: $TALVYN_ASSETS when set, else ../assets seen from the running program.
std::filesystem::path AssetsFolder();

// One row of a table while it is read. Every getter stops the table's reading with a message on a fault.
class TableRow {
 public:
  TableRow(const void* json, std::string where) : json_(json), where_(std::move(where)) {}

  bool Has(std::string_view field) const;
  std::string String(std::string_view field);
  float Number(std::string_view field, float min, float max);
  int Integer(std::string_view field, int min, int max);
  bool Bool(std::string_view field);
  // "#RRGGBB", "#RRGGBBAA" or an array of 3 or 4 channels 0..1.
  platform::Color Colour(std::string_view field);
  // An array of colours, each written as Colour takes it.
  std::vector<platform::Color> Colours(std::string_view field);
  glm::vec2 Vector2(std::string_view field);
  glm::vec3 Vector3(std::string_view field);
  std::vector<float> Numbers(std::string_view field, float min, float max);
  // An array of pairs of numbers ([[x, z], ...]: points on a plan).
  std::vector<glm::vec2> Pairs(std::string_view field);
  std::vector<std::string> Strings(std::string_view field);
  // A text that must be one of `names`; gives its place among them.
  int Choice(std::string_view field, std::span<const std::string_view> names);
  int Choice(std::string_view field, std::initializer_list<std::string_view> names) {
    return Choice(field, std::span<const std::string_view>(names.begin(), names.size()));
  }

  // Fails on a field that no getter asked for: a misspelt name would otherwise be skipped without a word.
  void CheckAllFieldsRead() const;
  // Stops the table's reading with a message about `field`, for the checks a table makes beyond one value.
  [[noreturn]] void Fail(std::string_view field, std::string_view problem) const;

 private:
  const void* Field(std::string_view field);

  const void* json_;
  std::string where_;
  std::set<std::string, std::less<>> read_;
};

// Reads the table `file` (relative paths under AssetsFolder()) row by row. False, with the error logged, when
// the file is missing, is not JSON, is not an array of objects, or `read_row` meets a bad field.
bool ReadTableRows(const std::filesystem::path& file, const std::function<void(TableRow&)>& read_row);

// The rows of a table made into values by `read_row`, or nothing when the table is broken.
template <class Row>
std::optional<std::vector<Row>> ReadTable(const std::filesystem::path& file,
                                          const std::function<Row(TableRow&)>& read_row) {
  std::vector<Row> rows;
  if (!ReadTableRows(file, [&](TableRow& row) { rows.push_back(read_row(row)); })) return std::nullopt;
  return rows;
}

}  // namespace talvyn::content
