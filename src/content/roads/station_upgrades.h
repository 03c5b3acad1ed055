#pragma once
// What the tuning bay of each highway's service station offers: rows of assets/station_upgrades.json, one
// per highway, with the part codes its upgrade window lists in order.

#include <optional>
#include <string>
#include <vector>

namespace talvyn::content {

inline constexpr const char* kStationUpgradesTable = "station_upgrades.json";

struct StationUpgrades {
  std::string road;                // the highway's scene name
  std::vector<std::string> parts;  // catalogue codes
};

// The rows, or nothing (with the error logged) when the table is broken: an unknown road or part code.
std::optional<std::vector<StationUpgrades>> ReadStationUpgrades();
// The part codes of this highway's bay, read once and kept; empty for a road without a row.
const std::vector<std::string>& StationUpgradesOf(const std::string& road);

}  // namespace talvyn::content
