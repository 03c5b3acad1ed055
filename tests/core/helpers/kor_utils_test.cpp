/*
 * Pins the results of KorUtils' static text helpers, which need no world: MD5 digest, input-field
 * character filter and line count.
 */
#include "core/helpers/kor_utils.h"

#include <gtest/gtest.h>

namespace talvyn {
namespace {

TEST(KorUtils, Md5OfTheUtf8BytesInLowerCaseHex) {
  EXPECT_EQ(KorUtils::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(KorUtils::Md5Sum("Ж"), "e75134632598adc2c31d443f6c95d32e");  // the two bytes D0 96
}

TEST(KorUtils, FieldsTakeRussianAndLatinLettersDigitsAndAFewSymbols) {
  for (char32_t kept : {U'Ж', U'а', U'я', U'q', U'Z', U'7', U' ', U'/', U']', U'☺', U'♥', U'♦', U'█'}) {
    EXPECT_EQ(KorUtils::FilterChar(kept), kept) << static_cast<int>(kept);
  }
  for (char32_t refused : {U'ё', U'Ё', U'!', U',', U'|', U'♡', U'é', U'\n'}) {
    EXPECT_EQ(KorUtils::FilterChar(refused), U'\0') << static_cast<int>(refused);
  }
  EXPECT_EQ(KorUtils::OnValidate("abc", 3, U'!'), U'\0');
  // The length is given because refused characters turn into zero bytes, which would end a plain
  // literal early: Ё gives 1 byte, ж 2, the comma 1 and " hi" 3, so 7.
  EXPECT_EQ(KorUtils::FilterString("Ёж, hi"), std::string("\0ж\0 hi", 7));
}

TEST(KorUtils, LinesAreNewlinesPlusOneAndNoneForAnEmptyText) {
  EXPECT_EQ(KorUtils::CountLines(""), 0);
  EXPECT_EQ(KorUtils::CountLines("one"), 1);
  EXPECT_EQ(KorUtils::CountLines("one\ntwo\n"), 3);
}

}  // namespace
}  // namespace talvyn
