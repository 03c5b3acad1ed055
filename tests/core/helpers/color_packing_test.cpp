/*
 * Checks the two packed forms of a colour, an integer and a hex text, in both directions, and the
 * tint an image gets from a status number. The two forms order their channels differently: alpha
 * comes first in the integer and last in the text.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/helpers/t4.h"
#include "game_fixture.h"
#include "platform/scene/object.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/raw_image.h"

namespace talvyn {
namespace {

using platform::Color;
using platform::Color32;

TEST(ColorPacking, PackedIntIsAlphaRedGreenBlueAndNegativeFromAlpha128) {
  EXPECT_EQ(T4::ColorToInt(platform::kWhite), -1);
  EXPECT_EQ(T4::ColorToInt({0, 0, 1, 0}), 0x000000FF);
  EXPECT_EQ(T4::ColorToInt({1.5f, -0.2f, 0, 0}), 0x00FF0000);  // channels clamped
  // A channel of exactly 126.5/255 goes to the even byte 126, not 127.
  EXPECT_EQ(T4::ColorToInt({0, 126.5f / 255, 0, 0}), 126 << 8);

  // Alpha 128 is 0x80 and sets the top bit, so the 32-bit value is negative, here -2130771968.
  const std::int32_t red_half_alpha = static_cast<std::int32_t>(0x80FF0000u);
  EXPECT_LT(red_half_alpha, 0);
  EXPECT_EQ(T4::ColorToInt({1, 0, 0, 128.0f / 255}), red_half_alpha);
  // Network records carry the packed int sign-extended to 64 bits.
  EXPECT_EQ(T4::IntToColor(std::int64_t{red_half_alpha}), (Color{1, 0, 0, 128.0f / 255}));
}

TEST(ColorPacking, HexTextIsRedGreenBlueAlphaInUpperCaseAndReadsBack) {
  EXPECT_EQ(T4::ColorToHex({255, 128, 0, 255}), "FF8000FF");
  EXPECT_EQ(T4::ColorToHex({1, 2, 171, 0}), "0102AB00");
  const Color32 paint{18, 52, 86, 120};
  EXPECT_EQ(T4::HexToColor(T4::ColorToHex(paint)), platform::ToColor(paint));
  EXPECT_EQ(T4::HexToColor("ff8000ff"), platform::ToColor(Color32{255, 128, 0, 255}));
}

TEST(ColorPacking, MalformedHexTextIsAnInvalidArgument) {
  // Most of these have eight characters, so the length alone does not give them away; the last has
  // eight characters but nine bytes in UTF-8. The plus sign is there because common number parsers
  // would accept it.
  for (const char* text : {"", "FF8000F", "GG8000FF", "FF80 0FF", "+F8000FF", "FF8000FЖ"}) {
    EXPECT_THROW(T4::HexToColor(text), std::invalid_argument) << '"' << text << '"';
  }
}

using StatusImages = testing::GameTest;

// Runs the same checks on both image classes. Status 5 follows 0 on purpose: it must switch the
// hidden object on again, even though its colour is fully transparent.
template <class Picture>
void CheckStatusForm(platform::World& world) {
  auto& image = world.CreateObject("status").AddComponent<Picture>();
  T4::SetImageFromStatus(image, 2);
  EXPECT_TRUE(image.object().activeSelf());
  EXPECT_EQ(image.color, (Color{0.05f, 1.0f, 0.05f, 1}));
  T4::SetImageFromStatus(image, 0);
  EXPECT_FALSE(image.object().activeSelf());
  T4::SetImageFromStatus(image, 5);  // unknown statuses show a fully transparent image
  EXPECT_TRUE(image.object().activeSelf());
  EXPECT_EQ(image.color, platform::kClear);
}

TEST_F(StatusImages, StatusZeroHidesTheImageAndOthersTintIt) {
  CheckStatusForm<platform::Image>(world);
  CheckStatusForm<platform::RawImage>(world);
  EXPECT_EQ(T4::GetStatusColor(1), (Color{0.55f, 0.9f, 1.0f, 1}));
  EXPECT_EQ(T4::GetStatusColor(3), (Color{1.0f, 0.05f, 0.05f, 1}));
}

}  // namespace
}  // namespace talvyn
