/*
 * Stores the local hour and day of each take in the settings and compares them, as whole hours
 * since 1970, with the injected clock. RecordTake and IsReady build the same two keys from
 * AdBonusName, so changing a returned name orphans the takes already stored under it.
 */
#include "core/ads/bonus_takes.h"

#include <chrono>
#include <ctime>
#include <string>

#include "platform/storage/settings_store.h"

namespace talvyn {

namespace {
constexpr int kHoursPerDay = 24;

std::string DayKey(AdBonusType kind) { return std::string(AdBonusName(kind)) + "Day"; }

std::int64_t HoursOf(const ClockHour& moment) { return moment.day * kHoursPerDay + moment.hour; }
}  // namespace

std::string_view AdBonusName(AdBonusType kind) {
  switch (kind) {
    case AdBonusType::abRandomUpgrade:
      return "abRandomUpgrade";
    case AdBonusType::abRandomRide:
      return "abRandomRide";
    case AdBonusType::abRandomMap:
      return "abRandomMap";
    case AdBonusType::abRandomStars:
      return "abRandomStars";
    case AdBonusType::abRandomWheels:
      return "abRandomWheels";
  }
  return "";
}

ClockHour LocalClockHour() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The local date as a day count: days_from_civil of the calendar date.
  const std::chrono::year_month_day date{std::chrono::year(local.tm_year + 1900),
                                         std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                         std::chrono::day(static_cast<unsigned>(local.tm_mday))};
  // sys_days takes the local date as it stands, with no time zone shift, so the day number changes
  // at local midnight, together with the hour.
  return {std::chrono::sys_days(date).time_since_epoch().count(), local.tm_hour};
}

void BonusTakes::RecordTake(AdBonusType kind) {
  const ClockHour now = clock_();
  settings_.SetInt(AdBonusName(kind), now.hour);
  settings_.SetInt(DayKey(kind), static_cast<int>(now.day));
}

bool BonusTakes::IsReady(AdBonusType kind) const {
  const std::string_view key = AdBonusName(kind);
  if (!settings_.HasKey(key)) return true;
  const ClockHour now = clock_();
  ClockHour taken{now.day, settings_.GetInt(key, now.hour)};
  if (settings_.HasKey(DayKey(kind))) {
    taken.day = settings_.GetInt(DayKey(kind), 0);
  } else if (taken.hour > now.hour) {
    taken.day -= 1;
  }
  // Minutes don't count: a take at 10:59 unlocks at 13:00. Across midnight, day 100 at 23 h is
  // hour 2423; day 101 at 1 h is 2425, still locked, and at 2 h the difference reaches 3.
  return HoursOf(now) - HoursOf(taken) >= kLockHours;
}

}  // namespace talvyn
