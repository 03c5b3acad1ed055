#pragma once
// Rounding as the game counts: to the nearest, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).

namespace platform {

float RoundHalfEven(float value);
double RoundHalfEven(double value);

// Saturates at the ends of int's range; NaN gives 0.
int RoundToInt(float value);
int RoundToInt(double value);

// value rounded to a number of decimals, halves to even; decimals below 1 round to a whole number.
// The value is scaled by 10^decimals in double precision and a half there goes to the even neighbour:
// 0.125 -> 0.12, 0.375 -> 0.38, 0.145 -> 0.14 (its double lies just below the half).
double RoundToDecimals(double value, int decimals);

int FloorToInt(float value);
int CeilToInt(float value);

}  // namespace platform
