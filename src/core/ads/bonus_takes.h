#pragma once
// When each ad bonus was last taken, and whether it may be taken again. A take is stored as the clock hour
// under the bonus kind's name (as before) with the day beside it under the name + "Day", so a bonus taken late
// in the evening unlocks three hours later, after midnight too.

#include <cstdint>
#include <functional>

#include "core/ads/ad_bonus_type.h"

namespace platform {
class SettingsStore;
}

namespace talvyn {

// A moment on the device's local clock, to the hour.
struct ClockHour {
  std::int64_t day = 0;  // days since 1970-01-01
  int hour = 0;          // 0..23
};

ClockHour LocalClockHour();

class BonusTakes {
 public:
  static constexpr int kLockHours = 3;  // h between two takes of one bonus

  explicit BonusTakes(platform::SettingsStore& settings, std::function<ClockHour()> clock = LocalClockHour)
      : settings_(settings), clock_(std::move(clock)) {}

  void RecordTake(AdBonusType kind);
  // No take stored counts as ready. A take stored without its day counts as the latest past moment at that
  // hour: today when the hour has come, else yesterday.
  bool IsReady(AdBonusType kind) const;

 private:
  platform::SettingsStore& settings_;
  std::function<ClockHour()> clock_;
};

}  // namespace talvyn
