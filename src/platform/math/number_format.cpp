/*
 * Writes numbers as text, either in the shortest form that reads back as the same value or by a
 * display format. ParseLayout tries the standard formats first, and otherwise splits the format
 * into text, one run of placeholders and more text. FormatDigits then works on the magnitude alone
 * and reports whether only zeros are left, which lets FormatNumber drop the minus sign.
 */
#include "platform/math/number_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// More decimals than any display needs; a format asking for more gets this many.
constexpr int kMostDecimals = 30;
constexpr int kDefaultDecimals = 2;

// What the digits of a format ask for.
struct NumberShape {
  int least_whole_digits = 1;
  // Decimals up to this count show even when zero; those from here to most_decimals show only as
  // far as the last non-zero digit.
  int least_decimals = 0;
  int most_decimals = 0;
  bool thousands = false;
};

// A display format split into the text around the number and the number's shape.
struct Layout {
  std::string before;
  NumberShape shape;
  std::string after;
};

bool IsPlaceholder(char c) { return c == '0' || c == '#' || c == '.' || c == ','; }

std::string NonFinite(double value) {
  // Tested first because NaN fails the comparison below and would come out as "Infinity".
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Sets the shape of a standard format ("F2", "N0", "F") and tells whether the format is one.
bool ParseStandard(std::string_view format, NumberShape& shape) {
  if (format.empty() || (format[0] != 'F' && format[0] != 'f' && format[0] != 'N' && format[0] != 'n')) return false;
  const std::string_view count = format.substr(1);
  // Anything but up to two digits after the letter makes it a custom format. The limit also keeps
  // stoi within int.
  if (count.size() > 2 || !std::all_of(count.begin(), count.end(), IsDigit)) return false;
  const int decimals = count.empty() ? kDefaultDecimals : std::min(std::stoi(std::string(count)), kMostDecimals);
  shape = {1, decimals, decimals, format[0] == 'N' || format[0] == 'n'};
  return true;
}

// Copies literal text up to the next placeholder (or the end), honouring quotes and backslashes.
std::size_t CopyLiteral(std::string_view format, std::size_t at, std::string& out, bool stop_at_placeholder) {
  while (at < format.size()) {
    const char c = format[at];
    if (stop_at_placeholder && IsPlaceholder(c)) break;
    // The escaped character is copied even if it is a placeholder or a quote. A backslash at the
    // very end has nothing to escape and is copied itself.
    if (c == '\\' && at + 1 < format.size()) {
      out += format[at + 1];
      at += 2;
    } else if (c == '\'' || c == '"') {
      const std::size_t close = format.find(c, at + 1);
      // A quote left open takes the rest of the format as text.
      const std::size_t end = close == std::string_view::npos ? format.size() : close;
      out += format.substr(at + 1, end - at - 1);
      at = end == format.size() ? end : end + 1;
    } else {
      out += c;
      ++at;
    }
  }
  return at;
}

// The shape a run of placeholders such as "#,##0.00" asks for.
NumberShape ShapeOf(std::string_view digits) {
  const std::size_t point = digits.find('.');
  const std::string_view whole = digits.substr(0, point);
  std::string fraction;
  if (point != std::string_view::npos) {
    for (char c : digits.substr(point + 1)) {
      // Commas and further points in the decimals are skipped, so the string's length is the
      // number of decimal places.
      if (c == '0' || c == '#') fraction += c;
    }
  }
  NumberShape shape;
  const std::size_t first_zero = whole.find('0');
  // From the first 0 onwards each placeholder demands a digit, # included: "#,##0" needs one,
  // "0##" three and "##" none.
  shape.least_whole_digits = first_zero == std::string_view::npos
                                 ? 0
                                 : static_cast<int>(std::count(whole.begin() + first_zero, whole.end(), '0') +
                                                    std::count(whole.begin() + first_zero, whole.end(), '#'));
  const std::size_t last_zero = fraction.rfind('0');
  // The last 0 makes all places before it compulsory: "#0#" after the point shows at least two
  // decimals and at most three.
  shape.least_decimals = last_zero == std::string::npos ? 0 : static_cast<int>(last_zero + 1);
  shape.most_decimals = std::min(static_cast<int>(fraction.size()), kMostDecimals);
  const std::size_t last_digit = whole.find_last_of("0#");
  const std::size_t comma = whole.find(',');
  // A comma groups only with a digit placeholder somewhere after it in the whole part, so "0,"
  // does not group.
  shape.thousands = comma != std::string_view::npos && last_digit != std::string_view::npos && comma < last_digit;
  return shape;
}

Layout ParseLayout(std::string_view format) {
  Layout layout;
  NumberShape standard;
  if (ParseStandard(format, standard)) {
    layout.shape = standard;
    return layout;
  }
  std::size_t at = CopyLiteral(format, 0, layout.before, true);
  const std::size_t digits_start = at;
  while (at < format.size() && IsPlaceholder(format[at])) ++at;
  layout.shape = ShapeOf(format.substr(digits_start, at - digits_start));
  // Only the first run of placeholders takes the number; later ones are plain text, so 5 in "0 -
  // 0" gives "5 - 0".
  CopyLiteral(format, at, layout.after, false);
  return layout;
}

void SeparateThousands(std::string& whole) {
  // Works from the right so that positions still to come do not shift: "1234567" becomes
  // "1234,567", then "1,234,567". Three digits or fewer stay as they are.
  for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(static_cast<std::size_t>(at), ",");
}

// The digits of a number's magnitude in a shape; `rounded_to_zero` tells whether no digit but 0 shows.
std::string FormatDigits(double magnitude, const NumberShape& shape, bool& rounded_to_zero) {
  // Rounds to the most decimals allowed; the loop below then trims zeros. 2.5 in "0.0##" goes from
  // "2.500" to "2.5".
  const std::string digits = fmt::format("{:.{}f}", magnitude, shape.most_decimals);
  // Judged after rounding, so -0.001 in "0.00" shows as "0.00" without a minus.
  rounded_to_zero = digits.find_first_not_of("0.") == std::string::npos;
  const std::size_t point = digits.find('.');
  std::string whole = digits.substr(0, point);
  std::string fraction = point == std::string::npos ? "" : digits.substr(point + 1);
  while (static_cast<int>(fraction.size()) > shape.least_decimals && fraction.back() == '0') fraction.pop_back();
  // With no whole digit demanded the lone 0 goes, and 0.5 in "#.00" shows as ".50".
  if (whole == "0" && shape.least_whole_digits == 0) whole.clear();
  if (static_cast<int>(whole.size()) < shape.least_whole_digits) {
    whole.insert(0, static_cast<std::size_t>(shape.least_whole_digits) - whole.size(), '0');
  }
  // Keeps zero visible in a format such as "#", which would otherwise show no digit.
  if (whole.empty() && fraction.empty()) whole = "0";
  // Comes after the padding so that added zeros are grouped too: 12 in "0,000" gives "0,012".
  if (shape.thousands) SeparateThousands(whole);
  return fraction.empty() ? whole : whole + "." + fraction;
}

template <class Float>
std::string Shortest(Float value) {
  if (!std::isfinite(value)) return NonFinite(value);
  // Negative zero equals 0 as well and so loses its sign.
  if (value == 0) return "0";
  return fmt::format("{}", value);
}

}  // namespace

std::string FormatShortest(float value) { return Shortest(value); }
std::string FormatShortest(double value) { return Shortest(value); }

std::string FormatNumber(double value, std::string_view format) {
  if (format.empty()) return FormatShortest(value);
  if (!std::isfinite(value)) return NonFinite(value);
  const Layout layout = ParseLayout(format);
  bool rounded_to_zero = false;
  const std::string digits = FormatDigits(std::abs(value), layout.shape, rounded_to_zero);
  // The sign stands before any text of the format: "-5 s".
  const char* sign = value < 0 && !rounded_to_zero ? "-" : "";
  return sign + layout.before + digits + layout.after;
}

std::string FormatNumber(float value, std::string_view format) {
  // An empty format must stay with the float overload: widened to double, 0.1f would print as
  // 0.10000000149011612.
  return format.empty() ? FormatShortest(value) : FormatNumber(static_cast<double>(value), format);
}

}  // namespace platform
