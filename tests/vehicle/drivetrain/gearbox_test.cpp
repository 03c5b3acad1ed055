/*
 * Drives the gearbox's free functions on a plain GearboxFields value, with no car or physics
 * around it. RequestShift and DecideAutomaticShift set a shift going through changingGear and
 * nextGear, and DoGearShifting then carries it out, at once or over several calls. Tests of a
 * single rule call one function on a fresh Saloon(), while those that need time to pass use
 * GearboxRun::Step, which keeps the call order the functions rely on. The state carried from call
 * to call lives in the GearboxFields, so a test can set up a case by writing to it.
 */
#include "vehicle/drivetrain/gearbox.h"

#include <gtest/gtest.h>

#include <vector>

namespace talvyn {
namespace {

constexpr float kDt = 0.02f;     // s
constexpr float kMaxRpm = 6300;  // the saloon's top speed

// The saloon's gearbox, automatic, in first with the clutch closed.
GearboxFields Saloon() {
  GearboxFields box;
  // Indexed by gear: 0 is reverse, 1 neutral, and 2 to 6 are first to fifth, so gear 3 in these
  // tests is second.
  box.gearRatios = {-3.3f, 0, 3.45f, 1.95f, 1.36f, 1.03f, 0.82f};
  box.finalDriveRatio = 4.1f;
  box.shiftUpRPM = 0.98f * kMaxRpm;
  box.gear = box.first;
  // 1 is fully closed and 0 fully open. The clutch and the box each hold a position, so both are
  // set alike.
  box.clutch.SetClutchPosition(1);
  box.clutchPosition = 1;
  return box;
}

// The gearbox's share of one drivetrain step, in the drivetrain's order: the automatic clutch closes, the
// shift under way goes on, then the automatic gearbox decides. The throttle is lifted, as the driving aids do.
struct GearboxRun {
  GearboxFields box = Saloon();
  float now = 0;
  // Above the up-shift speed of 0.98 * 6300 = 6174, so an up-shift is due whenever nothing else
  // forbids it.
  float rpm = 6200;
  bool onGround = true;

  void Step() {
    now += kDt;
    const float ratio = box.gearRatios[box.gear] * box.finalDriveRatio;
    // Once closing has begun, engaging lets it go on even if the revs are below engageRPM.
    const bool may_close = rpm >= box.engageRPM || box.engaging;
    // Neutral has a ratio of 0, so the clutch is left as it is while the box passes through it.
    if (box.autoClutch && may_close && box.clutch.GetClutchPosition() != 1 && ratio != 0) {
      EngageClutch(box, rpm, kMaxRpm, 0.2f, 1, 100, kDt, kDt);
    }
    if (box.changingGear) {
      DoGearShifting(box, {now, rpm, 0, 0, 0, kMaxRpm});
    } else {
      // 0 means that no shift has started its clock; a shift still waiting for the throttle also
      // shows 0.
      box.lastShiftTime = 0;
    }
    // Comes before the decision, so that a lock-out ending in this step already lets the box shift
    // in it.
    UpdateShiftLockOut(box, now);
    if (!box.changingGear) DecideAutomaticShift(box, {now, rpm, 0.1f, 0.2f, 20, onGround});
  }
};

TEST(GearboxLayout, FindsNeutralFromTheLastZeroRatio) {
  const std::vector<float> saloon{-3.3f, 0, 3.45f, 1.95f};
  const std::optional<GearLayout> layout = FindGearLayout(saloon);
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->neutral, 1);
  EXPECT_EQ(layout->first, 2);
  EXPECT_EQ(layout->firstReverse, 0);
  // Zeros stand at 2 and 4. The last one counts, even with a forward ratio before it.
  const std::vector<float> two_reverse{-3, -2, 0, 3, 0, 2};
  EXPECT_EQ(FindGearLayout(two_reverse)->neutral, 4);
  const std::vector<float> none{-3, 3, 2};
  EXPECT_FALSE(FindGearLayout(none));
}

TEST(GearboxLayout, UpShiftSpeedComesFromThePerGearTableOrFromTheTopSpeed) {
  // Indexed by gear like the ratios. Gears without a usable entry fall back to 0.98 * 6300 = 6174.
  const std::vector<int> limiter{0, 0, 5200, 0, 5600};
  EXPECT_FLOAT_EQ(ShiftUpRpmFor(limiter, 2, kMaxRpm), 5200);
  EXPECT_FLOAT_EQ(ShiftUpRpmFor(limiter, 3, kMaxRpm), 0.98f * kMaxRpm);  // below 1: the default
  EXPECT_FLOAT_EQ(ShiftUpRpmFor(limiter, 4, kMaxRpm), 5600);
  EXPECT_FLOAT_EQ(ShiftUpRpmFor(limiter, 5, kMaxRpm), 0.98f * kMaxRpm);  // past the table's end
  EXPECT_FLOAT_EQ(ShiftUpRpmFor({}, 6, kMaxRpm), 0.98f * kMaxRpm);
}

TEST(ShiftRequest, IsRefusedOutOfRangeDuringAShiftAndWithTheClutchPedalUp) {
  GearboxFields box = Saloon();
  EXPECT_FALSE(RequestShift(box, -1));
  // The saloon has seven ratios, so 7 is the first index past the end.
  EXPECT_FALSE(RequestShift(box, 7));
  EXPECT_TRUE(RequestShift(box, 3));
  EXPECT_FALSE(RequestShift(box, 4));  // one under way
  // The refused request for 4 has not overwritten the shift under way.
  EXPECT_EQ(box.nextGear, 3);

  GearboxFields manual = Saloon();
  manual.autoClutch = false;
  EXPECT_FALSE(RequestShift(manual, 3));  // pedal not fully down
  manual.clutch.SetClutchPosition(0);
  EXPECT_TRUE(RequestShift(manual, 3));
}

TEST(ShiftRequest, IntoOrOutOfNeutralAndOnTheHGateTheGearGoesInAtOnce) {
  struct Case {
    int from, to;
    bool shifter, immediate;
  };
  // Out of neutral, reverse and first go in at once, but 1 to 3 is timed just like 2 to 3. With
  // the shifter set, even 2 to 5 is immediate.
  const Case cases[] = {{3, 1, false, true},  {1, 2, false, true},  {1, 0, false, true},
                        {1, 3, false, false}, {2, 3, false, false}, {2, 5, true, true}};
  for (const Case& c : cases) {
    GearboxFields box = Saloon();
    box.gear = c.from;
    box.shifter = c.shifter;
    ASSERT_TRUE(RequestShift(box, c.to));
    EXPECT_EQ(box.shiftImmediately, c.immediate) << c.from << " to " << c.to;
    if (!c.immediate) continue;
    // An all-zero input will do, since an immediate shift waits for neither clock nor throttle.
    const ShiftStepResult result = DoGearShifting(box, {});
    EXPECT_EQ(box.gear, c.to);
    EXPECT_FALSE(box.changingGear);
    EXPECT_TRUE(result.cancel_blow_off);
    EXPECT_EQ(box.shiftTriggered, c.to != box.neutral);
  }
}

TEST(AutomaticGearbox, ShiftsUpThroughEveryGearOneLockOutApartWithNeutralInEachShift) {
  GearboxRun run;
  std::vector<int> gears{run.box.gear};
  std::vector<float> shift_starts;
  bool neutral_seen_in_middle = true;
  // 500 steps of 0.02 s make 10 s, time enough for four shifts and their lock-outs.
  for (int step = 0; step < 500; ++step) {
    const bool was_changing = run.box.changingGear;
    run.Step();
    if (!was_changing && run.box.changingGear) shift_starts.push_back(run.now);
    if (run.box.changingGear && !run.box.shiftImmediately) {
      const float timer = run.box.shiftTimer;
      // The clutch has to be open for the whole of the shift, but neutral is expected only in its
      // middle part, from 0.34 to 0.65 of the timer.
      if (timer >= 0.34f && timer < 0.65f && run.box.gear != run.box.neutral) neutral_seen_in_middle = false;
      if (timer > 0 && timer < 1 && run.box.clutch.GetClutchPosition() != 0) neutral_seen_in_middle = false;
    }
    // Neutral is left out, so the list holds just the gears that were driven in.
    if (run.box.gear != run.box.neutral && run.box.gear != gears.back()) gears.push_back(run.box.gear);
  }
  EXPECT_EQ(gears, (std::vector<int>{2, 3, 4, 5, 6}));
  EXPECT_TRUE(neutral_seen_in_middle) << "the clutch stays open and the gear in neutral mid-shift";
  ASSERT_EQ(shift_starts.size(), 4u);
  for (std::size_t i = 1; i < shift_starts.size(); ++i) {
    // The times are sums of 0.02 s steps, so a little rounding is allowed for.
    EXPECT_GE(shift_starts[i] - shift_starts[i - 1], 1.5f * run.box.shiftTime - 1e-4f);
  }
  EXPECT_FALSE(run.box.changingGear);
  EXPECT_EQ(run.box.clutch.GetClutchPosition(), 1);
}

TEST(AutomaticGearbox, AnUpShiftBlockedInTheAirDoesNotHoldTheLockOut) {
  GearboxRun run;
  run.box.gear = 3;  // second
  run.onGround = false;
  for (int step = 0; step < 100; ++step) run.Step();
  EXPECT_EQ(run.box.gear, 3);
  EXPECT_TRUE(run.box.CanShiftAgain) << "a blocked up-shift must not restart the lock-out";
  run.onGround = true;  // lands
  // A single step must be enough: the lock-out was never taken in the air, so the shift is asked
  // for on landing.
  run.Step();
  EXPECT_TRUE(run.box.changingGear);
  EXPECT_EQ(run.box.nextGear, 4);
  EXPECT_FALSE(run.box.CanShiftAgain);
}

TEST(AutomaticGearbox, ShiftPointsFollowRevsSlipAndRoadSpeed) {
  struct Case {
    const char* what;
    int gear;
    float rpm, slip, velo, speedDiff;
    int requested;  // -1: no shift
  };
  const float up = 0.98f * kMaxRpm;
  // Both shift speeds are inclusive: 6174 shifts up and 6173 does not, 2000 shifts down and 2001
  // does not. Nearly stopped, the box goes from gear 5 straight to first, not to 4. A speedDiff of
  // 60 holds back the up-shift, one of -60 the down-shift.
  const Case cases[] = {
      {"at the up-shift speed", 3, up, 0.1f, 20, 0, 4},
      {"just below it", 3, up - 1, 0.1f, 20, 0, -1},
      {"wheels spinning past ideal slip", 3, up, 0.3f, 20, 0, -1},
      {"clutch slipping", 3, up, 0.1f, 20, 60, -1},
      {"in top gear", 6, up, 0.1f, 20, 0, -1},
      {"at the down-shift speed", 4, 2000, 0.1f, 20, 0, 3},
      {"between the shift speeds", 4, 2001, 0.1f, 20, 0, -1},
      {"nearly stopped", 5, 1000, 0.1f, 2.9f, 0, 2},
      {"already in first", 2, 1000, 0.1f, 2, 0, -1},
      {"clutch slipping backwards", 4, 1500, 0.1f, 20, -60, -1},
  };
  for (const Case& c : cases) {
    GearboxFields box = Saloon();
    box.gear = c.gear;
    box.clutch.speedDiff = c.speedDiff;
    DecideAutomaticShift(box, {10, c.rpm, c.slip, 0.2f, c.velo, true});
    EXPECT_EQ(box.changingGear ? box.nextGear : -1, c.requested) << c.what;
    EXPECT_EQ(box.CanShiftAgain, c.requested < 0) << c.what;
  }
}

TEST(AutomaticGearbox, ThePerGearTableSetsTheNextUpShiftSpeed) {
  GearboxFields box = Saloon();
  box.custom_limiter = {0, 0, 5000, 5500};  // shorter than the gearbox
  box.hasCustomLimiter = true;
  // Makes the shifts immediate, so one DoGearShifting call completes each.
  box.shifter = true;
  // Gear 5 lies past the table's four entries and comes last, so the 5000 left by gear 2 must give
  // way to the default.
  for (const auto& [gear, speed] : {std::pair{3, 5500.0f}, {2, 5000.0f}, {5, 0.98f * kMaxRpm}}) {
    ASSERT_TRUE(RequestShift(box, gear));
    DoGearShifting(box, {0, 3000, 0, 0, 0, kMaxRpm});
    EXPECT_FLOAT_EQ(box.shiftUpRPM, speed) << "gear " << gear;
  }
}

TEST(TimedShift, WaitsForTheLiftedThrottleAndTheClosingClutchEndsItOnlyWithTheGearIn) {
  GearboxFields box = Saloon();
  box.gear = box.firstReverse;
  box.lastShiftTime = 0;
  // Reverse to first does not start from neutral, so it is a timed shift.
  ASSERT_TRUE(RequestShift(box, box.first));
  ASSERT_FALSE(box.shiftImmediately);

  DoGearShifting(box, {1, 800, 0.5f, 0.1f, 0, kMaxRpm});  // accelerator still down: waits
  EXPECT_EQ(box.lastShiftTime, 0);
  EXPECT_EQ(box.gear, box.firstReverse);

  // The automatic clutch finishing its close before the shift has begun must leave the shift pending.
  box.clutch.SetClutchPosition(0.99f);
  // One step closes the last 0.01. Reverse is still in, so a fully closed clutch must not count as
  // the end of the shift.
  EngageClutch(box, 3500, kMaxRpm, 0.2f, 1, 100, kDt, kDt);
  EXPECT_EQ(box.clutch.GetClutchPosition(), 1);
  EXPECT_TRUE(box.changingGear);

  float now = 1;
  // The limit of 3 s makes a shift that never ends fail the checks below instead of hanging the
  // test.
  while (box.changingGear && now < 3) {
    DoGearShifting(box, {now, 800, 0, 0.1f, 0, kMaxRpm});
    now += kDt;
  }
  EXPECT_EQ(box.gear, box.first);
  EXPECT_TRUE(box.shiftTriggered);
  // now is already one step past the call that ended the shift, and that call can itself come up
  // to a step late.
  EXPECT_NEAR(now - 1, box.shiftTime, 2 * kDt);
}

}  // namespace
}  // namespace talvyn
