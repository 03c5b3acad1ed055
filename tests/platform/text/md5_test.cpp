/*
 * Compares MD5 digests with known values, including empty, non-ASCII and binary input.
 */
#include "platform/text/md5.h"

#include <gtest/gtest.h>

namespace {

TEST(Md5, KnownDigestsInLowerCaseHex) {
  const struct {
    // A std::string instead of a C string, so the last case keeps its zero byte and its length of
    // 3.
    std::string text;
    const char* digest;
  } cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},       {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"Ж", "e75134632598adc2c31d443f6c95d32e"},  // its two UTF-8 bytes
      {"Привет", "8a669e9418750c81ab90ae159a8ec410"}, {std::string("a\0b", 3), "70350f6027bce3713f6b76473084309b"},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::Md5Hex(c.text), c.digest);
}

}  // namespace
