#include "world/sky/sky_clock.h"

namespace talvyn::sky {

namespace {

// Day fractions that bound the presets of the initial fill: 3, 9, 15 and 21 h.
constexpr float kMorningFrom = 0.125f, kDayFrom = 0.375f, kEveningFrom = 0.625f, kNightFrom = 0.875f;

struct SwitchingHour {
  float hour;
  SkyList list;
};
// In the order they are tested: day and night replace slot 0 while the morning or evening shows, morning
// and evening replace slot 1 while the night or the day shows.
constexpr SwitchingHour kSwitchingHours[] = {
    {4.44f, SkyList::kDay}, {21.12f, SkyList::kNight}, {0.96f, SkyList::kMorning}, {18, SkyList::kEvening}};

}  // namespace

float AdvanceDayTime(float hours, float seconds, float day_length) {
  const float next = hours + seconds * kHoursPerDay / day_length;
  return next > kHoursPerDay ? 0 : next;
}

bool IsNightAt(float hours, float day_begin, float day_end) { return hours < day_begin || hours > day_end; }

std::vector<SkyList> InitialFill(float hours) {
  const float f = hours / kHoursPerDay;
  std::vector<SkyList> lists;
  if (f > kMorningFrom && f < kEveningFrom) lists.push_back(SkyList::kMorning);
  if (f > kDayFrom && f < kNightFrom) lists.push_back(SkyList::kDay);
  if (f > kEveningFrom || f < kMorningFrom) lists.push_back(SkyList::kEvening);
  if (f > kNightFrom || f < kDayFrom) lists.push_back(SkyList::kNight);
  return lists;
}

std::vector<SkyList> SlotChanges(float last, float now) {
  std::vector<SkyList> lists;
  for (const SwitchingHour& at : kSwitchingHours) {
    if (last < at.hour && now > at.hour) lists.push_back(at.list);
  }
  return lists;
}

float FogEndDistance(float sky_size, float fog_density) {
  constexpr float kBeyondSky = 100;  // m of clear view past the sky even at the thinnest fog
  return sky_size + kBeyondSky - sky_size * fog_density;
}

}  // namespace talvyn::sky
