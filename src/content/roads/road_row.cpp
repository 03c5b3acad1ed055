/*
 * Reads the highways' table into RoadRow values, each number asked for with its allowed range.
 * ReadRoadRows parses the table on every call, while RoadRows does so once and keeps the result.
 * FindRoadRow searches that kept list, so the pointer it returns holds for the rest of the run.
 */
#include "content/roads/road_row.h"

#include <sstream>

#include "content/tables/table.h"

namespace talvyn::content {

namespace {

constexpr const char* kTable = "roads.json";

// Splits on any whitespace, so runs of spaces give no empty words and a blank text gives an empty
// list.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

RoadRow ReadRow(TableRow& row) {
  RoadRow road;
  road.name = row.String("name");
  road.caption_en = row.String("caption_en");
  road.caption_ru = row.String("caption_ru");
  road.seed = static_cast<std::uint32_t>(row.Integer("seed", 1, 1 << 30));
  road.length = row.Number("length", 1000, 8000);
  road.lanes = row.Integer("lanes", 2, 4);
  if (road.lanes % 2 != 0) row.Integer("lanes", 2, 2);  // names the field: the lanes split evenly each way
  road.lane_width = row.Number("lane_width", 2.75f, 4.5f);
  road.bends = row.Number("bends", 0, 60);
  road.hills = row.Number("hills", 0, 60);
  road.points = Words(row.String("points"));
  road.exit_start = row.String("exit_start");
  road.exit_end = row.String("exit_end");
  road.grass = row.Colour("grass");
  road.foliage = row.Colour("foliage");
  road.firs = row.Number("firs", 0, 1);
  road.trees_per_km = row.Number("trees_per_km", 0, 2000);
  road.houses_per_km = row.Number("houses_per_km", 0, 20);
  road.lamps = row.Bool("lamps");
  road.lakes = row.Integer("lakes", 0, 4);
  if (row.Has("cows")) road.cows = row.Integer("cows", 0, 12);
  road.station = row.Number("station", 0.1f, 0.9f);
  // Has to come after every read above: a new field is read before this call.
  row.CheckAllFieldsRead();
  return road;
}

}  // namespace

std::optional<std::vector<RoadRow>> ReadRoadRows() { return ReadTable<RoadRow>(kTable, ReadRow); }

const std::vector<RoadRow>& RoadRows() {
  // A failed read is kept too, as an empty list, so later calls don't try the table again.
  static const std::vector<RoadRow> rows = ReadRoadRows().value_or(std::vector<RoadRow>{});
  return rows;
}

const RoadRow* FindRoadRow(const std::string& name) {
  for (const RoadRow& row : RoadRows()) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

}  // namespace talvyn::content
