#pragma once
// The stored "FactoryMission": the next factory mission to play, 0 to 14, or the count of missions once all
// are won. Only a win writes it; the mission menus, the status bar, the level and its traffic read it. A value
// outside that range (a damaged or hand-edited store) reads as the nearer end, so no reader offers or starts a
// mission that the series does not have.

namespace platform {
class StoredSettings;
}

namespace talvyn {

inline constexpr int kFactoryMissionCount = 15;  // a stored value this high: the series is done

// The stored mission, held to 0..kFactoryMissionCount; `absent` when none is stored or it is no number.
int StoredFactoryMission(const platform::StoredSettings& settings, int absent = 0);
void StoreFactoryMission(platform::StoredSettings& settings, int mission);

}  // namespace talvyn
