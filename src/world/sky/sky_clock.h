#pragma once
// The rules of the sky's clock: how it runs, when it is night, and which preset lists a slot draws from at
// the start and at the switching hours. Slot 0 holds a night or a day preset, slot 1 a morning or an evening
// one; the blend weight between them follows the time of day.

#include <vector>

namespace talvyn::sky {

inline constexpr float kHoursPerDay = 24;

enum class SkyList { kMorning, kDay, kEvening, kNight };

// The slot a list's presets go into.
constexpr int SlotOf(SkyList list) { return list == SkyList::kDay || list == SkyList::kNight ? 0 : 1; }

// The time after `seconds` of play when a whole day takes `day_length` seconds. Past midnight the clock
// starts again from exactly 0.
float AdvanceDayTime(float hours, float seconds, float day_length);

// Night is strictly before the first hour of day or strictly after its last hour.
bool IsNightAt(float hours, float day_begin, float day_end);

// The lists that fill the slots when the sky starts at `hours`, in the order they are drawn. At 3, 9, 15
// and 21 h exactly one slot stays empty until the first frame.
std::vector<SkyList> InitialFill(float hours);

// The lists drawn as the clock runs from `last` to `now`: each switching hour lying strictly between them
// gives its slot a new preset, while that slot is faded out.
std::vector<SkyList> SlotChanges(float last, float now);

// How far the fog reaches: from the sky's size, closing in as the fog grows thicker.
float FogEndDistance(float sky_size, float fog_density);  // m

}  // namespace talvyn::sky
