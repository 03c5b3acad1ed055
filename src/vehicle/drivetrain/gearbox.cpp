/*
 * Turns gear requests into shifts that run over several physics steps, with all progress kept in
 * GearboxFields. RequestShift only records the target; DoGearShifting then moves the gear through
 * neutral to it while holding the clutch open. EngageClutch closes the automatic clutch and can
 * end the shift. DecideAutomaticShift places requests of its own, spaced by a lock-out that
 * UpdateShiftLockOut lifts.
 */
#include "vehicle/drivetrain/gearbox.h"

#include <cmath>

namespace talvyn {

namespace {
constexpr float kNeutralFrom = 0.33f;        // shift progress at which the old gear is out
constexpr float kNextGearFrom = 0.66f;       // and the new one in
constexpr float kLockOutShiftTimes = 1.5f;   // automatic lock-out after a shift
constexpr float kMaxClutchSlipToShift = 50;  // rad/s across the clutch
constexpr float kStraightToFirstBelow = 3;   // m/s

// Writes the clutch and the drivetrain's copy together so that the two agree; 0 is open, 1 fully
// closed.
void HoldClutchOpen(GearboxFields& box) {
  box.clutchPosition = 0;
  box.clutch.SetClutchPosition(0);
}
}  // namespace

std::optional<GearLayout> FindGearLayout(std::span<const float> gearRatios) {
  std::optional<GearLayout> layout;
  for (int i = 0; i < static_cast<int>(gearRatios.size()); ++i) {
    // The default ratios give neutral 1, first 2 and reverse 0. A neutral at index 0 yields a
    // reverse of -1, which RequestShift refuses as out of range.
    if (gearRatios[i] == 0) layout = GearLayout{i, i + 1, i - 1};
  }
  return layout;
}

float ShiftUpRpmFor(std::span<const int> custom_limiter, int gear, float maxRPM) {
  // With a table of {0, 0, 5500} and a top of 6000 rpm, gear 2 shifts up at 5500 and gears 1 and 3
  // at 5880.
  const bool listed = gear >= 0 && gear < static_cast<int>(custom_limiter.size());
  if (listed && custom_limiter[gear] >= 1) return static_cast<float>(custom_limiter[gear]);
  return kShiftUpShareOfTop * maxRPM;
}

bool RequestShift(GearboxFields& box, int m_gear) {
  if (m_gear < 0 || m_gear > box.LastGearIndex() || box.changingGear) return false;
  if (!box.autoClutch && box.clutch.GetClutchPosition() != 0) return false;
  const bool out_of_neutral = box.gear == box.neutral && (m_gear == box.first || m_gear == box.firstReverse);
  box.soundPlayed = false;
  box.changingGear = true;
  box.nextGear = m_gear;
  // Moves into neutral, from neutral to first or reverse, and with the H-gate skip the timed
  // phases and finish in one step.
  box.shiftImmediately = m_gear == box.neutral || out_of_neutral || box.shifter;
  return true;
}

ShiftStepResult DoGearShifting(GearboxFields& box, const ShiftStepInputs& in) {
  ShiftStepResult result;
  if (box.shiftImmediately) {
    box.gear = box.nextGear;
    box.shiftTriggered = box.gear != box.neutral;
    box.changingGear = false;
    result.cancel_blow_off = true;
  } else {
    // The driving aids lift the throttle during an automatic shift; until they have, the shift waits.
    if (box.automatic && in.throttle > 1.1f * in.idlethrottle) return result;
    if (box.lastShiftTime == 0) box.lastShiftTime = in.now;
    box.shiftTimer = (in.now - box.lastShiftTime) / box.shiftTime;
    if (box.shiftTimer < 1) HoldClutchOpen(box);
    // With a shift time of 0.5 s the old gear is out after 0.165 s and the new one in after 0.33
    // s, while the clutch stays open until 0.5 s.
    if (box.shiftTimer >= kNeutralFrom) box.gear = box.neutral;
    if (box.shiftTimer >= kNextGearFrom) {
      box.gear = box.nextGear;
      // Raised again on later steps of the shift until soundPlayed is set.
      if (!box.soundPlayed) box.shiftTriggered = true;
    }
    // Past its time the shift ends at once at low revs or under the driver's clutch; otherwise the
    // automatic clutch ends it when it has closed.
    if (box.shiftTimer >= 1 && (in.rpm < box.engageRPM || in.clutchInput != 0)) box.changingGear = false;
  }
  // Comes after the gear has changed above, so the up-shift speed belongs to the gear now in.
  if (box.hasCustomLimiter) box.shiftUpRPM = ShiftUpRpmFor(box.custom_limiter, box.gear, in.maxRPM);
  return result;
}

void EngageClutch(GearboxFields& box, float rpm, float maxRPM, float clutchDragImpulse, float netTorqueImpulse,
                  float netTorque, float dt, float fixed_dt) {
  box.engaging = true;
  const ClutchEngagement engagement =
      EngageClutchRate(rpm, maxRPM, clutchDragImpulse, netTorqueImpulse, netTorque, fixed_dt);
  box.clutchEngageSpeed = engagement.clutchEngageSpeed;
  const float position = StepClutchPosition(box.clutch.GetClutchPosition(), engagement, dt);
  box.clutchPosition = position;
  box.clutch.SetClutchPosition(position);
  // Until the clutch is fully closed, engaging stays set and DecideAutomaticShift asks for no
  // gear.
  if (position < 1) return;
  box.engaging = false;
  if (box.gear == box.nextGear) box.changingGear = false;
}

void UpdateShiftLockOut(GearboxFields& box, float now) {
  if (box.CanShiftAgain) return;
  // A shift time of 0.5 s locks for 0.75 s.
  if ((now - box.ShiftDelay) / (kLockOutShiftTimes * box.shiftTime) >= 1) box.CanShiftAgain = true;
}

void DecideAutomaticShift(GearboxFields& box, const AutoShiftInputs& in) {
  const Clutch& clutch = box.clutch;
  const bool clutch_in = clutch.GetClutchPosition() != 0 && !box.engaging;
  const float current_ratio = box.gearRatios[box.gear];
  const auto start_lock_out = [&] {
    box.CanShiftAgain = false;
    box.ShiftDelay = in.now;
  };
  // Driven wheels spinning past their ideal slip hold the gear (and so does a slip that cannot be compared).
  const bool within_ideal_slip = std::fabs(in.slipRatio / in.idealSlipRatio) <= 1;
  const bool up_wanted = in.rpm >= box.shiftUpRPM && box.gear >= 0 && box.gear < box.LastGearIndex() &&
                         within_ideal_slip && clutch_in && clutch.speedDiff < kMaxClutchSlipToShift;
  if (up_wanted) {
    // Reverse ratios lie below neutral, so a higher reverse gear has a lower index. A refused
    // request, such as -1 from index 0, leaves the lock-out untouched.
    if (box.CanShiftAgain && in.onGround && RequestShift(box, current_ratio > 0 ? box.gear + 1 : box.gear - 1)) {
      start_lock_out();
    }
    // A wanted up-shift ends the decision even when it is blocked, so no down-shift is weighed in
    // that step.
    return;
  }
  // First, reverse and neutral are never left by a down-shift, which keeps the box from dropping
  // into neutral by itself.
  const bool in_low_gear = box.gear == box.first || box.gear == box.firstReverse || box.gear == box.neutral;
  const bool down_wanted = in.rpm <= box.shiftDownRPM && !in_low_gear && box.gear >= 1 &&
                           box.gear < static_cast<int>(box.gearRatios.size()) && clutch_in &&
                           std::fabs(clutch.speedDiff) < kMaxClutchSlipToShift && box.CanShiftAgain && in.onGround;
  if (!down_wanted) return;
  // A car braked almost to a stop in gear index 5 goes straight to first instead of through 4 and
  // 3.
  if (in.velo < kStraightToFirstBelow && box.gear >= 2) {
    RequestShift(box, box.first);
  } else {
    RequestShift(box, current_ratio > 0 ? box.gear - 1 : box.gear + 1);
  }
  start_lock_out();
}

}  // namespace talvyn
