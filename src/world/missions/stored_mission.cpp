/*
 * Reads and writes the mission number under one settings key; the clamp acts on reading alone, so
 * a stored 20 reads as 15 and -3 as 0.
 */
#include "world/missions/stored_mission.h"

#include <algorithm>
#include <string_view>

#include "platform/storage/stored_settings.h"

namespace talvyn {

namespace {
constexpr std::string_view kKey = "FactoryMission";
}  // namespace

int StoredFactoryMission(const platform::StoredSettings& settings, int absent) {
  return std::clamp(settings.GetInt(kKey, absent), 0, kFactoryMissionCount);
}

void StoreFactoryMission(platform::StoredSettings& settings, int mission) { settings.SetInt(kKey, mission); }

}  // namespace talvyn
