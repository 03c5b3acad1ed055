/*
 * Turns a fractional hour into clock text, carrying rounded minutes into the hour.
 */
#include <fmt/format.h>

#include "core/helpers/t4.h"
#include "platform/math/rounding.h"

namespace talvyn {

namespace {
constexpr int kMinutesPerHour = 60;
constexpr int kHoursPerDay = 24;
}  // namespace

std::string T4::FloatToDayTime(float hours) {
  int hour = platform::FloorToInt(hours);
  int minutes = platform::RoundToInt((hours - static_cast<float>(hour)) * kMinutesPerHour);
  // 23.995 gives hour 23 and 59.7 minutes, rounded to 60; the carry makes 24, which then becomes
  // 0.
  if (minutes == kMinutesPerHour) {
    minutes = 0;
    ++hour;
  }
  if (hour == kHoursPerDay) hour = 0;
  return fmt::format("{}:{:02}", hour, minutes);
}

}  // namespace talvyn
