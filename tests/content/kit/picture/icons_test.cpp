#include "content/kit/picture/icons.h"

#include <gtest/gtest.h>
#include <png.h>

#include "content/kit/picture/png_file.h"
#include "support/logged_errors.h"
#include "support/temp_folder.h"

namespace talvyn::kit {
namespace {

constexpr int kSize = 48;

// Covered pixels of the icon: how many, and their mean position from the bottom-left corner.
struct Ink {
  int count = 0;
  glm::vec2 centre{0.0f};
};

Ink InkOf(const Picture& p) {
  Ink ink;
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      if (p.At(x, y).a < 128) continue;
      ++ink.count;
      ink.centre += glm::vec2(x + 0.5f, y + 0.5f);
    }
  }
  if (ink.count > 0) ink.centre /= static_cast<float>(ink.count);
  return ink;
}

TEST(Icons, EachIsAClearShapeInsideItsSquare) {
  for (IconKind kind : kAllIcons) {
    SCOPED_TRACE(static_cast<int>(kind));
    const Picture icon = Icon(kind, kSize);
    const Ink ink = InkOf(icon);
    EXPECT_GT(ink.count, kSize * kSize / 10);
    EXPECT_LT(ink.count, kSize * kSize * 6 / 10);
    for (int i = 0; i < kSize; ++i) {
      // Nothing touches the border: the shapes keep a margin.
      EXPECT_EQ(icon.At(i, 0).a, 0);
      EXPECT_EQ(icon.At(i, kSize - 1).a, 0);
      EXPECT_EQ(icon.At(0, i).a, 0);
      EXPECT_EQ(icon.At(kSize - 1, i).a, 0);
    }
  }
}

TEST(Icons, ArrowsPointTheirWay) {
  // An arrow's head carries most of its ink, so the ink's centre lies towards where it points.
  const float middle = 0.5f * kSize;
  EXPECT_GT(InkOf(Icon(IconKind::kArrowRight, kSize)).centre.x, middle + 1);
  EXPECT_LT(InkOf(Icon(IconKind::kArrowLeft, kSize)).centre.x, middle - 1);
  EXPECT_GT(InkOf(Icon(IconKind::kArrowUp, kSize)).centre.y, middle + 1);
  EXPECT_LT(InkOf(Icon(IconKind::kArrowDown, kSize)).centre.y, middle - 1);
  EXPECT_LT(InkOf(Icon(IconKind::kBack, kSize)).centre.x, middle);
  EXPECT_LT(InkOf(Icon(IconKind::kPlay, kSize)).centre.x, middle);  // a triangle's bulk is at its base
}

TEST(SavePng, WritesTheTopRowFirst) {
  test_support::TempFolder folder;
  Picture picture(3, 2);
  picture.At(0, 1) = {255, 0, 0, 255};  // top left
  picture.At(2, 0) = {0, 0, 255, 128};  // bottom right
  const std::string path = (folder.path() / "p.png").string();
  ASSERT_TRUE(SavePng(picture, path));

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> bytes(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr));
  ASSERT_EQ(image.width, 3u);
  ASSERT_EQ(image.height, 2u);
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 4), (std::vector<std::uint8_t>{255, 0, 0, 255}));
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.end() - 4, bytes.end()), (std::vector<std::uint8_t>{0, 0, 255, 128}));

  EXPECT_FALSE(SavePng(picture, (folder.path() / "missing" / "p.png").string()));
  EXPECT_EQ(test_support::CurrentErrors().Take().size(), 1u);
}

}  // namespace
}  // namespace talvyn::kit
