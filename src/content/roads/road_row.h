#pragma once
// One highway as a row of assets/roads.json: its course, its carriageway and what stands beside it, and the
// route points and exits that join it to its neighbours. A new highway is a new row.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/color.h"

namespace talvyn::content {

struct RoadRow {
  std::string name;  // the scene: "way1" ... "way19"
  std::string caption_en, caption_ru;
  std::uint32_t seed = 1;
  float length = 3000;      // m of carriageway between the two road ends
  int lanes = 2;            // 2 or 4, half each way
  float lane_width = 3.5f;  // m
  float bends = 30;         // degrees: how far the heading swings either way of the road's general line
  float hills = 12;         // m: how high the land rolls
  // Route points along the road, in driving order: the first stands near the road's start facing along it,
  // the last near its end facing back, those between face along the road.
  std::vector<std::string> points;
  std::string exit_start, exit_end;  // route points the exits at the two ends lead to
  platform::Color grass;             // the land's green
  platform::Color foliage;           // the leafy trees' crowns (firs keep their own dark green)
  float firs = 0.6f;                 // share of conifers in the forest, 0..1
  float trees_per_km = 500;          // each side together
  float houses_per_km = 3;
  bool lamps = false;  // lamp posts along the whole road, not only by the station
  int lakes = 1;
  int cows = 0;          // grazing in a field beside the road; 0: no pasture
  float station = 0.5f;  // where the service station stands, as a fraction of the length
};

// The rows of assets/roads.json, or nothing (with the error logged) when the table is broken.
std::optional<std::vector<RoadRow>> ReadRoadRows();
// The row of this scene name, read once and kept; null when there is none.
const RoadRow* FindRoadRow(const std::string& name);
// Every row, read once and kept (empty when the table is broken).
const std::vector<RoadRow>& RoadRows();

}  // namespace talvyn::content
