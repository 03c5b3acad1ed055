#pragma once
// The instruments' formulas: needle angles from engine speed and road speed, the gear's label and which
// segments of a lit ring or bar are on.

#include <string>
#include <string_view>

namespace talvyn::gauges {

// A needle's angle (degrees): `base` plus `rpm` × `per_10_rpm` ÷ 10; a negative factor counts as 0; with a
// top stop the angle goes no further than it.
float TachoAngle(float base, float rpm, float per_10_rpm, bool stopped, float stop);

// A speedometer scale (degrees per km/h), with an optional first step of its own below `second_start` km/h.
struct SpeedoScale {
  float base = 0;     // degrees at standstill
  float per_kmh = 1;  // degrees per km/h (from the second step on, on a two-step scale)
  bool two_step = false;
  float second_start = 0;   // km/h
  float first_per_kmh = 1;  // degrees per km/h below it
};
float SpeedoAngle(const SpeedoScale& scale, float kmh);

// "R" below the neutral gear, "H" at it, the forward gear's number above it, after `prefix`.
std::string GearLabel(std::string_view prefix, int gear, int neutral);

// Ring segments: the tachometer's segment i of n lights once the needle has travelled (i + 1) ÷ n of the
// ring's range, the speedometer's once it has travelled i ÷ n (so its first one lights at the start).
bool TachoSegmentLit(int i, int n, float travelled);
bool SpeedoSegmentLit(int i, int n, float travelled);

// The segment bar: segment i of n is on while i ÷ n is below the share.
bool BarSegmentOn(int i, int n, float share);

}  // namespace talvyn::gauges
