#pragma once
// The championship's records: assets/championship.json, one row per race with the cars that run in it, their
// installed parts and their body colours, held by "Championship/ChampionshipDB". The championship mode loads
// them; nothing in the game drives a race from them.

#include <optional>
#include <vector>

#include "world/missions/mission_records.h"

namespace platform {
class World;
}

namespace talvyn::content {

inline constexpr const char* kChampionshipTable = "championship.json";

std::optional<std::vector<StreetRace>> ReadChampionshipRaces();

void RegisterChampionship(platform::World& world);

}  // namespace talvyn::content
