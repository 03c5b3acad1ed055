/*
 * Rounds to the nearest with halves to even, and turns the result into an int that stays in range.
 * The int versions do their rounding in floating point first and share one saturating cast.
 */
#include "platform/math/rounding.h"

#include <climits>
#include <cmath>

namespace platform {

namespace {

// Independent of the floating-point rounding mode, which a library may have changed.
template <class Float>
Float NearestEven(Float value) {
  const Float away = std::round(value);  // halves away from zero
  // Only an exact half gets past this test. Halving, rounding and doubling then lands on the even
  // neighbour: 2.5 gives 1.25, 1, 2, and 3.5 gives 1.75, 2, 4.
  if (std::abs(value - std::trunc(value)) != Float(0.5)) return away;
  return Float(2) * std::round(value / Float(2));
}

int SaturatedInt(double value) {
  if (std::isnan(value)) return 0;
  // Casting a double outside int's range is undefined, so both ends are tested before the cast.
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(value);
}

}  // namespace

float RoundHalfEven(float value) { return NearestEven(value); }
double RoundHalfEven(double value) { return NearestEven(value); }

int RoundToInt(float value) { return SaturatedInt(NearestEven(value)); }
int RoundToInt(double value) { return SaturatedInt(NearestEven(value)); }

double RoundToDecimals(double value, int decimals) {
  if (decimals < 1) return NearestEven(value);
  const double scale = std::pow(10.0, decimals);
  return NearestEven(value * scale) / scale;
}

int FloorToInt(float value) { return SaturatedInt(std::floor(value)); }
int CeilToInt(float value) { return SaturatedInt(std::ceil(value)); }

}  // namespace platform
