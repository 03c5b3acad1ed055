/*
 * Turns the upgrade table into checked rows, each tied to a known highway and to catalogue parts,
 * and answers lookups by road from one copy kept in memory.
 */
#include "content/roads/station_upgrades.h"

#include <algorithm>

#include "content/roads/road_row.h"
#include "content/tables/table.h"
#include "core/helpers/t4.h"

namespace talvyn::content {

namespace {

bool KnownPart(const std::string& code) {
  return std::any_of(T4::upgrades.begin(), T4::upgrades.end(),
                     [&](const auto& row) { return row[T4::kUpgradeCode] == code; });
}

StationUpgrades ReadRow(TableRow& row) {
  StationUpgrades bay;
  bay.road = row.String("road");
  if (!FindRoadRow(bay.road)) row.Fail("road", "names no highway of roads.json");
  bay.parts = row.Strings("parts");
  if (bay.parts.empty()) row.Fail("parts", "offers nothing");
  for (const std::string& code : bay.parts) {
    if (!KnownPart(code)) row.Fail("parts", "has \"" + code + "\", which the catalogue lacks");
  }
  // Has to follow the reads above: any earlier, "road" or "parts" would still count as unread.
  row.CheckAllFieldsRead();
  return bay;
}

}  // namespace

std::optional<std::vector<StationUpgrades>> ReadStationUpgrades() {
  return ReadTable<StationUpgrades>(kStationUpgradesTable, ReadRow);
}

const std::vector<std::string>& StationUpgradesOf(const std::string& road) {
  // Filled on the first call and never refreshed; a broken table becomes an empty list, so every
  // road then gets no parts.
  static const std::vector<StationUpgrades> rows = ReadStationUpgrades().value_or(std::vector<StationUpgrades>{});
  // Static because a reference to it is returned and must outlive the call.
  static const std::vector<std::string> none;
  for (const StationUpgrades& bay : rows) {
    if (bay.road == road) return bay.parts;
  }
  return none;
}

}  // namespace talvyn::content
