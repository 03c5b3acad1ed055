/*
 * Draws small pictures and compares them with hand-written results: shapes as rows of characters,
 * blends and gradients as numbers. Coverage() turns a picture's alpha into text for the two shape
 * tests, so a mismatch prints as a readable drawing. The blend test calls BlendColour directly,
 * without a picture, and the gradient test reads single pixels back after filling.
 */
#include "content/kit/picture/canvas.h"

#include <gtest/gtest.h>

namespace talvyn::kit {
namespace {

using platform::Color;
using platform::Color32;

const Color kRed{1, 0, 0, 1};

// The picture as rows of '#' (fully covered), '+' (partly) and '.' (untouched), top row first.
std::string Coverage(const Picture& p) {
  std::string rows;
  // Row 0 is the bottom of the picture, so the rows are walked downwards from the last to make the
  // text read the right way up.
  for (int y = p.height - 1; y >= 0; --y) {
    for (int x = 0; x < p.width; ++x) rows += p.At(x, y).a == 255 ? '#' : (p.At(x, y).a > 0 ? '+' : '.');
    rows += '\n';
  }
  return rows;
}

TEST(Canvas, ShapesLandOnTheirPixelsCountedFromTheBottomLeft) {
  Picture p(8, 5);
  // The second point is the opposite corner, not a size: (1, 0) to (4, 2) covers columns 1 to 3
  // and rows 0 to 1.
  Draw(p, RoundedRect({1, 0}, {4, 2}), Solid(kRed));
  EXPECT_EQ(Coverage(p),
            "........\n"
            "........\n"
            "........\n"
            ".###....\n"
            ".###....\n");
  // Row 0 in memory is the bottom row.
  EXPECT_EQ(p.pixels[1], (Color32{255, 0, 0, 255}));
  // Pixels are stored row by row, at y * width + x. This is column 1 of row 2, the first row above
  // the rectangle.
  EXPECT_EQ(p.pixels[8 * 2 + 1].a, 0);
}

TEST(Canvas, EachShapeCoversWhatItShouldWithSoftEdges) {
  struct Case {
    const char* name;
    Shape shape;
    const char* expected;
  };
  // The circle's radius is its outer edge, while the ring's radius runs along the middle of its
  // band: 2.5 with a thickness of 1.5 spans 1.75 to 3.25. The pixel centred at (4.5, 5.5) lies
  // 2.55 from the middle, so it is only partly covered by the circle but fully by the ring.
  const Case cases[] = {
      {"line 2 px thick", Line({2, 3}, {8, 3}, 2),
       "..........\n"
       "..........\n"
       ".+######+.\n"
       ".+######+.\n"
       "..........\n"
       "..........\n"},
      {"circle", Circle({5, 3}, 2.5f),
       "...++++...\n"
       "..++##++..\n"
       "..+####+..\n"
       "..+####+..\n"
       "..++##++..\n"
       "...++++...\n"},
      {"ring with an empty middle", Ring({5, 3}, 2.5f, 1.5f),
       "..++##++..\n"
       "..++++++..\n"
       ".+#+..+#+.\n"
       ".+#+..+#+.\n"
       "..++++++..\n"
       "..++##++..\n"},
      {"concave polygon keeps its notch", Polygon({{1, 0}, {9, 0}, {9, 6}, {6, 6}, {6, 2}, {4, 2}, {4, 6}, {1, 6}}),
       ".###..###.\n"
       ".###..###.\n"
       ".###..###.\n"
       ".###..###.\n"
       ".########.\n"
       ".########.\n"},
      {"rounded corners", RoundedRect({0, 0}, {10, 6}, 3),
       ".++####++.\n"
       "+########+\n"
       "+########+\n"
       "+########+\n"
       "+########+\n"
       ".++####++.\n"},
  };
  for (const Case& c : cases) {
    Picture p(10, 6);
    Draw(p, c.shape, Solid(kRed));
    EXPECT_EQ(Coverage(p), c.expected) << c.name;
  }
}

TEST(Canvas, BlendModesMeetTheColourBelowAsNamed) {
  const Color below{0.2f, 0.4f, 0.8f, 1.0f};
  struct Case {
    Blend blend;
    Color paint;
    Color expected;
  };
  // With paint alpha 0.5, over gives red 0.2 * 0.5 + 1 * 0.5 = 0.6, and add gives 0.2 + 1 * 0.5 =
  // 0.7. Replace takes the paint's alpha as well, so the result is no longer opaque.
  const Case cases[] = {
      {Blend::kOver, {1, 0, 0, 0.5f}, {0.6f, 0.2f, 0.4f, 1}},
      {Blend::kAdd, {1, 1, 0, 0.5f}, {0.7f, 0.9f, 0.8f, 1}},
      {Blend::kMultiply, {0.5f, 0.5f, 0.5f, 1}, {0.1f, 0.2f, 0.4f, 1}},
      {Blend::kReplace, {1, 0, 0, 0.5f}, {1, 0, 0, 0.5f}},
  };
  for (const Case& c : cases) {
    const Color out = BlendColour(below, c.paint, 1.0f, c.blend);
    EXPECT_NEAR(out.r, c.expected.r, 1e-5f) << static_cast<int>(c.blend);
    EXPECT_NEAR(out.g, c.expected.g, 1e-5f) << static_cast<int>(c.blend);
    EXPECT_NEAR(out.b, c.expected.b, 1e-5f) << static_cast<int>(c.blend);
    EXPECT_NEAR(out.a, c.expected.a, 1e-5f) << static_cast<int>(c.blend);
  }
  // Over a clear pixel the paint keeps its own colour, and only its coverage thins it.
  const Color over_clear = BlendColour(platform::kClear, kRed, 0.25f, Blend::kOver);
  // A red of 0.25 here would mean that the colour had been multiplied by its alpha.
  EXPECT_NEAR(over_clear.r, 1.0f, 1e-6f);
  EXPECT_NEAR(over_clear.a, 0.25f, 1e-6f);
}

TEST(Canvas, GradientsRunBetweenTheirStops) {
  Picture p(11, 11);
  Fill(p, LinearGradient({0, 0}, {11, 0}, {{0, platform::kBlack}, {1, platform::kWhite}}), Blend::kReplace);
  // 0.5 / 11 * 255 = 11.6, so the value must be rounded to 12, not cut to 11. The three samples
  // lie in different rows, which also shows that only x matters.
  EXPECT_EQ(p.At(0, 5).r, 12);  // pixel centres: 0.5 / 11 of the way
  EXPECT_EQ(p.At(5, 0).r, 128);
  EXPECT_EQ(p.At(10, 10).r, 243);
  Fill(p, RadialGradient({5.5f, 5.5f}, 5, {{0, kRed}, {0.5f, platform::kWhite}, {1, platform::kBlack}}),
       Blend::kReplace);
  EXPECT_EQ(p.At(5, 5), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(p.At(5, 8), (Color32{204, 204, 204, 255}));  // 3.0 from the centre: a fifth from white to black
  EXPECT_EQ(p.At(0, 0), (Color32{0, 0, 0, 255}));        // beyond the last stop
}

}  // namespace
}  // namespace talvyn::kit
