/*
 * Turns numbers into text and back, checking the shortest form, the display formats and the
 * parsers against tables. The round trip ties the two sides together: whatever FormatShortest
 * writes, ParseFloat must read as the same float. One test swaps the global locale for a while and
 * has to put it back, since the whole process shares it.
 */
#include "platform/math/number_format.h"

#include <gtest/gtest.h>

#include <limits>
#include <locale>

#include "platform/math/number_parse.h"
#include "platform/math/random.h"

namespace {

// Negative zero loses its sign, and infinity and NaN are written as words. Those words are for
// display: the parser refuses "inf" and "nan" in its own table below.
TEST(NumberFormat, ShortestFormReadsBack) {
  const struct {
    float value;
    const char* text;
  } cases[] = {{1.6f, "1.6"},
               {105, "105"},
               {0.1f, "0.1"},
               {-0.25f, "-0.25"},
               {-0.0f, "0"},
               {1e20f, "1e+20"},
               {16777216, "16777216"},
               {3.4028235e38f, "3.4028235e+38"},
               {std::numeric_limits<float>::infinity(), "Infinity"},
               {std::numeric_limits<float>::quiet_NaN(), "NaN"}};
  for (const auto& c : cases) EXPECT_EQ(platform::FormatShortest(c.value), c.text);
  EXPECT_EQ(platform::FormatShortest(0.1), "0.1");

  platform::Random random(5);
  for (int i = 0; i < 2000; ++i) {
    // The whole-number Range leaves out its upper end, so the exponent reaches 29 at most and the
    // product stays near 1e35, inside the range of float.
    const float value = random.Range(-1e6f, 1e6f) * std::pow(10.0f, float(random.Range(-30, 30)));
    ASSERT_EQ(platform::ParseFloat(platform::FormatShortest(value)), value) << platform::FormatShortest(value);
  }
}

// In the custom formats a 0 forces a digit and a # drops an idle one, so 5.3 as "00.00" gives
// "05.30" while 5.1 as "#.##" gives "5.1". Whole digits are never cut: 123 as "00" stays "123". A
// value that rounds to zero loses its minus, as -0.001 does. In the row written "\\00" the format
// is \00: the first 0 is literal and the second takes 42, giving "042".
TEST(NumberFormat, DisplayFormats) {
  const struct {
    double value;
    const char* format;
    const char* text;
  } cases[] = {
      {3.14159, "F2", "3.14"},
      {59.996, "F2", "60.00"},
      {2.5, "F0", "2"},
      {3.5, "F0", "4"},
      {0.125, "F2", "0.12"},
      {-0.001, "F2", "0.00"},
      {-1.005, "F1", "-1.0"},
      {7, "F", "7.00"},
      {1234567.891, "N0", "1,234,568"},
      {-1234.5, "N1", "-1,234.5"},
      {999, "N0", "999"},
      {5, "0.00", "5.00"},
      {0.456, ".00", ".46"},
      {12.3, ".00", "12.30"},
      {0.456, ".00 s", ".46 s"},
      {0.456, ".00 с", ".46 с"},
      {99.6, "0. km/h", "100 km/h"},
      {99.4, "0. км/ч", "99 км/ч"},
      {5.3, "00.00", "05.30"},
      {7, "00", "07"},
      {123, "00", "123"},
      {5, "#.##", "5"},
      {5.1, "#.##", "5.1"},
      {0.5, "#.##", ".5"},
      {0, "#.##", "0"},
      {1234.56, "#,##0.0", "1,234.6"},
      {-5, "0 s", "-5 s"},
      {42, "'#'0", "#42"},
      {42, "\\00", "042"},
      {0.05, "0.0#", "0.05"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::FormatNumber(c.value, c.format), c.text) << c.value << " as " << c.format;
  }
  // Widened to double, 1.6f is about 1.60000002, so the empty format must work from the float to
  // give "1.6".
  EXPECT_EQ(platform::FormatNumber(1.6f, ""), "1.6");
  EXPECT_EQ(platform::FormatNumber(1.6f, "F3"), "1.600");
  EXPECT_EQ(platform::FormatNumber(7, "00"), "07");
  EXPECT_EQ(platform::FormatNumber(std::numeric_limits<double>::quiet_NaN(), "F2"), "NaN");
}

// A locale with a decimal comma and a point between thousands, as many players' devices have.
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The character's value, 3, is the group size; the digit '3' would mean groups of 51.
  std::string do_grouping() const override { return "\3"; }
};

TEST(NumberFormat, PointWhateverTheLocale) {
  // The new locale takes ownership of the facet and deletes it with its last copy, so nothing here
  // frees it.
  const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  EXPECT_EQ(platform::FormatShortest(1.5f), "1.5");
  EXPECT_EQ(platform::FormatNumber(1234.5, "N1"), "1,234.5");
  EXPECT_EQ(platform::FormatNumber(0.5, ".00"), ".50");
  EXPECT_EQ(platform::ParseFloat("1.5"), 1.5f);
  EXPECT_EQ(platform::ParseFloat("1,5"), std::nullopt);
  // The checks above are EXPECTs, which carry on after a failure, so the old locale comes back
  // even then.
  std::locale::global(before);
}

// The two columns differ where text is a number but not a whole one that fits: 99999999999
// overflows int yet reads as a float. 1e39 is beyond the largest float, about 3.4e38, and is
// refused rather than read as infinity.
TEST(NumberParse, BlanksAndAPlusAreAllowedAndNothingElse) {
  const struct {
    const char* text;
    std::optional<int> whole;
    std::optional<float> real;
  } cases[] = {
      {"42", 42, 42.0f},
      {" 42 ", 42, 42.0f},
      {"+5", 5, 5.0f},
      {"\t-7\n", -7, -7.0f},
      {"1.6", std::nullopt, 1.6f},
      {" +.5", std::nullopt, 0.5f},
      {"2.", std::nullopt, 2},
      {"1e3", std::nullopt, 1000},
      {"+-5", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {"   ", std::nullopt, std::nullopt},
      {"+", std::nullopt, std::nullopt},
      {"5x", std::nullopt, std::nullopt},
      {"1 2", std::nullopt, std::nullopt},
      {"1,5", std::nullopt, std::nullopt},
      {"0x10", std::nullopt, std::nullopt},
      {"99999999999", std::nullopt, 99999999999.0f},
      {"inf", std::nullopt, std::nullopt},
      {"nan", std::nullopt, std::nullopt},
      {"1e39", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::ParseInt(c.text), c.whole) << '"' << c.text << '"';
    EXPECT_EQ(platform::ParseFloat(c.text), c.real) << '"' << c.text << '"';
  }
  EXPECT_EQ(platform::ParseDouble(" 0.1 "), 0.1);
}

}  // namespace
