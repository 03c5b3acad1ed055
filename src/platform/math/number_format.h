#pragma once
// Numbers as text for players and files. Always a point for decimals and a comma between thousands,
// whatever the locale.

#include <string>
#include <string_view>

namespace platform {

// The shortest text that reads back as the same number: 1.6, 105, -0.25, 1e+20. Negative zero is "0";
// infinities and NaN are "Infinity", "-Infinity" and "NaN".
std::string FormatShortest(float value);
std::string FormatShortest(double value);

// The number in a display format:
// - "F<n>": n decimals ("F2": 3.14159 -> "3.14"; "F0" a whole number); "N<n>" the same with thousands
//   separated ("N0": 1234567 -> "1,234,567"). Without a count, two decimals.
// - a pattern of '0' (a digit that always shows), '#' (a digit that shows when it counts), '.' and ','
//   (thousands separated when it stands among the digits), with text before and after it kept as it stands:
//   "0.00", "00.00" (5.3 -> "05.30"), ".00 s" (0.5 -> ".50 s": no leading zero), "0. km/h" (whole), "#.##".
//   Text in quotes or after a backslash is kept even when it holds these characters.
// - "" gives FormatShortest.
// Rounds the number's exact value to the nearest, halves to even; a result of zero shows no minus sign.
// A float with "" is written in the float's own shortest form (1.6, not the 1.600000023841858 of its double).
std::string FormatNumber(double value, std::string_view format);
std::string FormatNumber(float value, std::string_view format);
inline std::string FormatNumber(int value, std::string_view format) {
  return FormatNumber(static_cast<double>(value), format);
}

}  // namespace platform
