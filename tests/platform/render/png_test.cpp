/*
 * Encodes a small patterned texture as PNG, reads it back from memory and from disk, and checks
 * that pixels and row order survive. Broken inputs, some cut or patched from the same encoded
 * bytes, must yield no texture and a message. A last test covers pixel access outside the bounds
 * and blended reads.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "platform/render/texture.h"

namespace {

using platform::Color32;
using platform::Texture;

Texture Sample() {
  Texture texture(3, 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      // Red steps 0, 100, 200 with x and green 0, 200 with y, so a flipped or swapped axis shows.
      // Alpha runs 255, 254, 253, so losing it shows too.
      texture.SetPixel32(x, y,
                         {static_cast<std::uint8_t>(x * 100), static_cast<std::uint8_t>(y * 200), 7,
                          static_cast<std::uint8_t>(255 - x)});
    }
  }
  return texture;
}

TEST(Png, RoundTripKeepsEveryPixelAndTheBottomRowFirst) {
  Texture original = Sample();
  std::vector<std::uint8_t> bytes = original.EncodePng();
  auto read = Texture::FromPng(bytes);
  ASSERT_TRUE(read);
  ASSERT_EQ(read->width(), 3);
  ASSERT_EQ(read->height(), 2);
  // This form of std::equal never checks the second length, so the size asserts must come first.
  EXPECT_TRUE(std::equal(original.pixels().begin(), original.pixels().end(), read->pixels().begin()));

  // In the file the top row comes first, so the decoded top-left pixel is our (0, height - 1).
  auto path = std::filesystem::temp_directory_path() / "talvyn-png-test.png";
  ASSERT_TRUE(original.SavePng(path.string()));
  auto loaded = Texture::LoadPng(path.string());
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->GetPixel32(0, 1), (Color32{0, 200, 7, 255}));
  std::filesystem::remove(path);
}

// The chunk checksum that PNG uses, so a test can forge a header that passes it.
std::uint32_t Crc(const std::uint8_t* data, std::size_t size) {
  std::uint32_t crc = 0xffffffffu;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    // The subtraction gives all ones when the low bit is set and zero otherwise, which applies the
    // polynomial without a branch.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void PutBigEndian(std::uint8_t* at, std::uint32_t value) {
  // Shifts run 24, 16, 8, 0: 100000 is 0x000186a0 and is stored as 00 01 86 a0.
  for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

TEST(Png, DamagedTruncatedOrHugeFilesAreErrors) {
  std::vector<std::uint8_t> good = Sample().EncodePng();
  std::vector<std::uint8_t> truncated(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
  std::vector<std::uint8_t> garbage(100, 0x5a);
  std::vector<std::uint8_t> huge = good;
  // IHDR follows the 8-byte signature: length, "IHDR", width, height, ... then its checksum over type and data.
  constexpr std::size_t kIhdrType = 12, kIhdrData = 16, kIhdrDataSize = 13;
  PutBigEndian(&huge[kIhdrData], 100000);
  PutBigEndian(&huge[kIhdrData + 4], 100000);
  // Must follow both size writes, since it covers their bytes; with a stale checksum the header
  // could be refused before its size is judged.
  PutBigEndian(&huge[kIhdrData + kIhdrDataSize], Crc(&huge[kIhdrType], 4 + kIhdrDataSize));

  for (const auto& bytes : {truncated, garbage, huge, std::vector<std::uint8_t>()}) {
    std::string error;
    EXPECT_FALSE(Texture::FromPng(bytes, &error));
    EXPECT_FALSE(error.empty());
  }
  std::string error;
  Texture::FromPng(huge, &error);
  EXPECT_NE(error.find("larger than allowed"), std::string::npos) << error;
  EXPECT_FALSE(Texture::LoadPng("/nonexistent/picture.png", &error));
}

TEST(TexturePixels, ClampReadsAndIgnoreWritesOutside) {
  Texture texture(2, 2);
  texture.SetPixel32(1, 1, {9, 9, 9, 9});
  texture.SetPixel32(5, 5, {1, 1, 1, 1});  // outside: nothing happens
  // (7, 7) clamps to (1, 1). Had the write at (5, 5) been clamped as well, this would read ones.
  EXPECT_EQ(texture.GetPixel32(7, 7), (Color32{9, 9, 9, 9}));
  platform::Color middle = texture.GetPixelBilinear(0.5f, 0.5f);
  // The midpoint weighs all four pixels equally: three untouched ones at 1 and one at 9/255, about
  // 0.759.
  EXPECT_NEAR(middle.r, (3 * 1.f + 9 / 255.f) / 4, 1e-5);
}

}  // namespace
