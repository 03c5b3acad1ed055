// The dynamometer's arithmetic: samples, slots, axis tops and labels.

#include "garage/dyno/dyno_scale.h"

#include <gtest/gtest.h>

namespace talvyn::dyno {
namespace {

TEST(DynoScale, ASampleRoundsTheTorqueAndTakesThePowerFromTheRoundedTorque) {
  // 5000 × 140 / 7021.3237 = 99.69.
  EXPECT_EQ(TakeSample(140.4f, 1, 5000).torque, 140);
  EXPECT_EQ(TakeSample(140.4f, 1, 5000).power, 100);
  // The torque factor of the engine is taken out again; halves go to the even neighbour.
  EXPECT_EQ(TakeSample(280.8f, 2, 5000).torque, 140);
  EXPECT_EQ(TakeSample(140.5f, 1, 0).torque, 140);
  EXPECT_EQ(TakeSample(141.5f, 1, 0).torque, 142);
  EXPECT_EQ(TakeSample(100, 0, 5000).torque, 0);  // no factor, no reading
}

TEST(DynoScale, TheAxisTopIsTheFirstStepNotBelowTheMaximumAndGoesOnPastTheTable) {
  struct Case {
    int graph_max, top;
  };
  for (const Case& c : {Case{175, 210}, Case{125, 140}, Case{140, 140}, Case{1, 70}, Case{70, 70}, Case{0, 140},
                        Case{-5, 140}, Case{1330, 1330}, Case{1331, 1400}, Case{2000, 2030}}) {
    EXPECT_EQ(AxisTop(c.graph_max), c.top) << c.graph_max;
  }
  const auto steps = ScaleSteps();
  EXPECT_EQ(steps.front(), 0);
  EXPECT_EQ(steps.back(), 1330);
}

TEST(DynoScale, ValueLabelsShowTheSmallestSampleSeventhsOfTheTopAndTheTop) {
  EXPECT_EQ(ValueLabel(1, 0, 210), 0);
  EXPECT_EQ(ValueLabel(4, 0, 210), 90);
  EXPECT_EQ(ValueLabel(4, 0, 140), 60);
  EXPECT_EQ(ValueLabel(2, 0, 100), 14);  // whole-number division
  EXPECT_EQ(ValueLabel(8, 0, 140), 140);
}

TEST(DynoScale, TheRpmScaleEndsAtTheNextThousandAndASampleOffTheTableHasNoSlot) {
  EXPECT_EQ(ScaleRpm(6500), 7000);
  EXPECT_EQ(ScaleRpm(7000), 7000);
  EXPECT_EQ(ScaleRpm(12050), 13000);
  EXPECT_EQ(SlotOf(3500, 7000), 500);
  EXPECT_EQ(SlotOf(7000, 7000), 1000);
  EXPECT_EQ(SlotOf(7695, 7000), 1099);
  EXPECT_FALSE(SlotOf(7700, 7000));  // slot 1100: past the table's end
  EXPECT_FALSE(SlotOf(-10, 7000));
  EXPECT_FALSE(SlotOf(3000, 0));  // an engine with no curve has no scale
}

TEST(DynoScale, ColumnsAndRowsOfTheGraph) {
  EXPECT_EQ(SlotOfColumn(kGraphLeft), 0);
  EXPECT_EQ(SlotOfColumn(kGraphLeft + 212), 500);
  EXPECT_EQ(SlotOfColumn(kGraphLeft + kGraphWidth), 1000);
  EXPECT_FLOAT_EQ(ValueRow(0, 210), kGraphBottom);
  EXPECT_FLOAT_EQ(ValueRow(210, 210), kGraphBottom + kGraphHeight);
  EXPECT_FLOAT_EQ(RpmShare(8000, 7000), 1);
}

}  // namespace
}  // namespace talvyn::dyno
