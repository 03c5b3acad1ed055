/*
 * Reads a JSON table row by row and turns its first fault into one logged error and a false
 * result. ReadTableRows loads and parses the text, then ReadRows wraps each object in a TableRow,
 * hands it to the caller's read_row and checks that no field was left unread. The getters fetch
 * through Field, which records the name for that check, and report through Fail, which throws a
 * TableFault. That exception passes up through read_row, so the callback must let it go by.
 */
#include "content/tables/table.h"

#include <fmt/ranges.h>

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/log/log.h"
#include "platform/text/json.h"

namespace talvyn::content {

namespace {

using platform::Json;

// Carries a fault's full message out of the row reader to the table reader, which logs it.
struct TableFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// TableRow holds its row as a void pointer, so table.h needs no JSON type; the pointer must be to
// a Json.
const Json& AsJson(const void* json) { return *static_cast<const Json*>(json); }

// Builds the place that error messages name, such as: cars.json row 2 ("Van"). The index counts
// from 0, and a name that is missing or not a string is left out, since no field has been checked
// yet.
std::string RowLabel(const std::string& file, std::size_t index, const Json& row) {
  std::string label = fmt::format("{} row {}", file, index);
  auto name = row.find("name");
  if (name != row.end() && name->is_string()) label += fmt::format(" (\"{}\")", name->get<std::string>());
  return label;
}

std::optional<std::uint32_t> HexColour(const std::string& text) {
  constexpr std::size_t kRgb = 7, kRgba = 9;  // '#' and two digits a channel
  if ((text.size() != kRgb && text.size() != kRgba) || text[0] != '#') return std::nullopt;
  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  auto [stop, failure] = std::from_chars(text.data() + 1, end, value, 16);
  // The second test refuses text whose digits end early: "#12G456" parses 12 and stops at the G.
  if (failure != std::errc() || stop != end) return std::nullopt;
  constexpr std::uint32_t kOpaque = 0xFF;
  // Both forms come out as RRGGBBAA: "#FF8000" parses to 0xFF8000 and becomes 0xFF8000FF.
  return text.size() == kRgb ? (value << 8) | kOpaque : value;
}

platform::Color Unpack(std::uint32_t rgba) {
  auto byte = [rgba](int shift) { return static_cast<std::uint8_t>((rgba >> shift) & 0xFF); };
  return platform::ToColor(platform::Color32{byte(24), byte(16), byte(8), byte(0)});
}

std::optional<std::vector<float>> FloatArray(const Json& value) {
  if (!value.is_array()) return std::nullopt;
  std::vector<float> numbers;
  for (const Json& item : value) {
    // One wrong item refuses the whole array; an empty array gives an empty vector, not nullopt.
    if (!item.is_number()) return std::nullopt;
    numbers.push_back(item.get<float>());
  }
  return numbers;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void ReadRows(const std::string& name, const Json& table, const std::function<void(TableRow&)>& read_row) {
  if (!table.is_array()) throw TableFault(name + ": a table is an array of rows");
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (!table[i].is_object()) throw TableFault(fmt::format("{} row {}: a row is an object", name, i));
    // The row borrows a pointer into `table`, so read_row must not keep the TableRow after it
    // returns.
    TableRow row(&table[i], RowLabel(name, i, table[i]));
    read_row(row);
    // Must follow read_row, as the getters called there fill the set of read names.
    row.CheckAllFieldsRead();
  }
}

}  // namespace

std::filesystem::path AssetsFolder() {
  if (const char* assets = std::getenv("TALVYN_ASSETS")) return assets;
  std::error_code failure;
  // A program at /opt/game/bin/run gives /opt/game/assets. If the link can't be read, the path is
  // empty and the result is the relative folder "assets".
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failure);
  return program.parent_path().parent_path() / "assets";
}

// Does not count as reading: a field found here must still be fetched by a getter, or
// CheckAllFieldsRead rejects the table.
bool TableRow::Has(std::string_view field) const { return AsJson(json_).contains(field); }

const void* TableRow::Field(std::string_view field) {
  const Json& row = AsJson(json_);
  auto it = row.find(field);
  // Fail does not return, so the iterator below is valid; an optional field needs a Has call
  // first.
  if (it == row.end()) Fail(field, "is missing");
  read_.emplace(field);
  return &*it;
}

void TableRow::Fail(std::string_view field, std::string_view problem) const {
  throw TableFault(fmt::format("{} field \"{}\" {}", where_, field, problem));
}

std::string TableRow::String(std::string_view field) {
  const Json& value = AsJson(Field(field));
  if (!value.is_string()) Fail(field, "is not a string");
  return value.get<std::string>();
}

float TableRow::Number(std::string_view field, float min, float max) {
  const Json& value = AsJson(Field(field));
  if (!value.is_number()) Fail(field, "is not a number");
  float number = value.get<float>();
  // Written as a negated range so that NaN fails too; both limits are allowed values.
  if (!(number >= min && number <= max)) Fail(field, fmt::format("is {}, out of {}..{}", number, min, max));
  return number;
}

int TableRow::Choice(std::string_view field, std::span<const std::string_view> names) {
  const std::string text = String(field);
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == text) return static_cast<int>(i);
  }
  Fail(field, fmt::format("is \"{}\", not one of {}", text, fmt::join(names, ", ")));
}

int TableRow::Integer(std::string_view field, int min, int max) {
  const Json& value = AsJson(Field(field));
  if (!value.is_number_integer()) Fail(field, "is not a whole number");
  // Compared as long long, so that a number too big for int is refused before the cast could
  // change it.
  auto number = value.get<long long>();
  if (number < min || number > max) Fail(field, fmt::format("is {}, out of {}..{}", number, min, max));
  return static_cast<int>(number);
}

bool TableRow::Bool(std::string_view field) {
  const Json& value = AsJson(Field(field));
  if (!value.is_boolean()) Fail(field, "is not true or false");
  return value.get<bool>();
}

platform::Color TableRow::Colour(std::string_view field) {
  const Json& value = AsJson(Field(field));
  if (value.is_string()) {
    // A string that is not a hex colour falls through to the Fail at the end.
    if (auto rgba = HexColour(value.get<std::string>())) return Unpack(*rgba);
  } else if (auto channels = FloatArray(value); channels && (channels->size() == 3 || channels->size() == 4)) {
    for (float channel : *channels) {
      if (!(channel >= 0 && channel <= 1)) Fail(field, "has a channel out of 0..1");
    }
    const auto& c = *channels;
    // Three channels get alpha 1, just as "#RRGGBB" does.
    return {c[0], c[1], c[2], c.size() == 4 ? c[3] : 1.0f};
  }
  Fail(field, "is not a colour (\"#RRGGBB\", \"#RRGGBBAA\" or 3 or 4 numbers 0..1)");
}

std::vector<platform::Color> TableRow::Colours(std::string_view field) {
  const Json& value = AsJson(Field(field));
  if (!value.is_array()) Fail(field, "is not an array of colours");
  std::vector<platform::Color> colours;
  for (const Json& item : value) {
    const std::optional<std::uint32_t> rgba = item.is_string() ? HexColour(item.get<std::string>()) : std::nullopt;
    if (!rgba) Fail(field, "holds an item that is not \"#RRGGBB\" or \"#RRGGBBAA\"");
    colours.push_back(Unpack(*rgba));
  }
  return colours;
}

glm::vec2 TableRow::Vector2(std::string_view field) {
  auto numbers = FloatArray(AsJson(Field(field)));
  if (!numbers || numbers->size() != 2) Fail(field, "is not an array of 2 numbers");
  return {(*numbers)[0], (*numbers)[1]};
}

glm::vec3 TableRow::Vector3(std::string_view field) {
  auto numbers = FloatArray(AsJson(Field(field)));
  if (!numbers || numbers->size() != 3) Fail(field, "is not an array of 3 numbers");
  return {(*numbers)[0], (*numbers)[1], (*numbers)[2]};
}

std::vector<float> TableRow::Numbers(std::string_view field, float min, float max) {
  auto numbers = FloatArray(AsJson(Field(field)));
  if (!numbers) Fail(field, "is not an array of numbers");
  // The limits bound each number, not the count, so an empty array passes.
  for (float number : *numbers) {
    if (!(number >= min && number <= max)) Fail(field, fmt::format("holds {}, out of {}..{}", number, min, max));
  }
  return *numbers;
}

std::vector<glm::vec2> TableRow::Pairs(std::string_view field) {
  const Json& value = AsJson(Field(field));
  if (!value.is_array()) Fail(field, "is not an array of pairs of numbers");
  std::vector<glm::vec2> pairs;
  for (const Json& item : value) {
    auto numbers = FloatArray(item);
    if (!numbers || numbers->size() != 2) Fail(field, "holds an item that is not a pair of numbers");
    pairs.emplace_back((*numbers)[0], (*numbers)[1]);
  }
  return pairs;
}

std::vector<std::string> TableRow::Strings(std::string_view field) {
  const Json& value = AsJson(Field(field));
  if (!value.is_array()) Fail(field, "is not an array of strings");
  std::vector<std::string> texts;
  for (const Json& item : value) {
    if (!item.is_string()) Fail(field, "is not an array of strings");
    texts.push_back(item.get<std::string>());
  }
  return texts;
}

void TableRow::CheckAllFieldsRead() const {
  for (const auto& [key, value] : AsJson(json_).items()) {
    if (!read_.contains(key)) Fail(key, "is not a field of this table");
  }
}

bool ReadTableRows(const std::filesystem::path& file, const std::function<void(TableRow&)>& read_row) {
  // Messages name the file as the caller gave it, not the full path under the assets folder.
  const std::string name = file.generic_string();
  try {
    std::optional<std::string> text = ReadFile(file.is_absolute() ? file : AssetsFolder() / file);
    if (!text) throw TableFault(name + ": cannot be read");
    std::string reason;
    std::optional<Json> table = platform::ParseJson(*text, &reason);
    if (!table) throw TableFault(fmt::format("{}: not JSON: {}", name, reason));
    // Rows before a fault have already gone to read_row, so a caller that stores them must drop
    // them on false, as ReadTable does.
    ReadRows(name, *table, read_row);
    return true;
  } catch (const TableFault& fault) {
    // Only a TableFault ends here; another kind of exception thrown in read_row goes on to the
    // caller.
    platform::log::Error("Table rejected: {}", fault.what());
    return false;
  }
}

}  // namespace talvyn::content
