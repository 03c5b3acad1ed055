#pragma once
// The gearbox: gear layout, shift requests, the timed shift, the automatic clutch's closing and the
// automatic gearbox's decisions. The fields carry the drivetrain's own names; the drivetrain holds them as
// its base, so these stages read and write them in place.

#include <optional>
#include <span>
#include <vector>

#include "vehicle/drivetrain/clutch.h"

namespace talvyn {

// The automatic up-shift speed unless a gear's own is set, as a share of the top speed.
inline constexpr float kShiftUpShareOfTop = 0.98f;

struct GearLayout {
  int neutral = 1, first = 2, firstReverse = 0;
};

// The layout around the last ratio that is exactly 0; empty when no gear is neutral.
std::optional<GearLayout> FindGearLayout(std::span<const float> gearRatios);

// The automatic up-shift speed of a gear from a per-gear table: entries below 1, and gears past the table's
// end, use 0.98 × the top speed.
float ShiftUpRpmFor(std::span<const int> custom_limiter, int gear, float maxRPM);

struct GearboxFields {
  std::vector<float> gearRatios{-2.66f, 0, 2.66f, 1.91f, 1.39f, 1, 0.71f};  // by gear index; < 0 reverse
  int neutral = 1, first = 2, firstReverse = 0;
  int gear = 1;
  int nextGear = 0;
  float ratio = 0;  // gear ratio × final drive, every step
  float finalDriveRatio = 6.09f;
  bool shifter = false;  // H-gate: gears engage at once, automatic off
  bool automatic = true;
  bool autoReverse = true;
  float shiftDownRPM = 2000;        // rpm
  float shiftUpRPM = 0;             // rpm; 0.98 × maxRPM at start when 0
  std::vector<int> custom_limiter;  // per gear index, an up-shift rpm
  bool hasCustomLimiter = false;
  float shiftTime = 0.5f;  // s
  bool autoClutch = true;
  float engageRPM = 1500;       // the automatic clutch closes above this, rpm
  float disengageRPM = 1000;    // and opens at or below this, rpm
  float clutchPosition = 0;     // the drivetrain's copy of the clutch position
  float clutchEngageSpeed = 0;  // s for a full engagement
  bool engaging = false;
  bool changingGear = false, shiftImmediately = false;
  float lastShiftTime = -1;  // s, game time of the shift's start
  float shiftTimer = 0;      // progress of the shift under way, in shift times
  bool CanShiftAgain = true;
  float ShiftDelay = -1;  // s, game time the lock-out started
  bool shiftTriggered = false, soundPlayed = false;
  Clutch clutch;

  int LastGearIndex() const { return static_cast<int>(gearRatios.size()) - 1; }
};

// A gear request. Refused out of range, while a shift is under way, or with a hand-worked clutch that is not
// fully down. Returns whether it was taken.
bool RequestShift(GearboxFields& box, int m_gear);

struct ShiftStepInputs {
  float now = 0;  // s, game time
  float rpm = 0;
  float throttle = 0;
  float idlethrottle = 0;
  float clutchInput = 0;  // the driver's clutch pedal
  float maxRPM = 6000;
};

struct ShiftStepResult {
  bool cancel_blow_off = false;  // an immediate shift drops a pending blow-off sound
};

// One step of the shift under way.
ShiftStepResult DoGearShifting(GearboxFields& box, const ShiftStepInputs& in);

// One step of the automatic clutch closing. The shift under way ends here only once its gear is in: ending
// it earlier would drop a pending shift (out of reverse, say) with its gear never engaged.
void EngageClutch(GearboxFields& box, float rpm, float maxRPM, float clutchDragImpulse, float netTorqueImpulse,
                  float netTorque, float dt, float fixed_dt);

// Lifts the automatic gearbox's lock-out 1.5 shift times after it began.
void UpdateShiftLockOut(GearboxFields& box, float now);

struct AutoShiftInputs {
  float now = 0;  // s, game time
  float rpm = 0;
  float slipRatio = 0, idealSlipRatio = 0;  // driven wheels' means
  float velo = 0;                           // m/s
  bool onGround = true;                     // a driven wheel touches the ground
};

// The automatic gearbox's decision, when no shift is under way. Only a shift that happens starts the
// lock-out: a blocked up-shift restarting it each step kept a car that landed in second there for good.
void DecideAutomaticShift(GearboxFields& box, const AutoShiftInputs& in);

}  // namespace talvyn
