#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "platform/ui/canvas_scaler.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

void ExpectRect(const Rect& actual, const Rect& expected) {
  constexpr float kPixel = 0.01f;  // px
  EXPECT_NEAR(actual.x, expected.x, kPixel);
  EXPECT_NEAR(actual.y, expected.y, kPixel);
  EXPECT_NEAR(actual.width, expected.width, kPixel);
  EXPECT_NEAR(actual.height, expected.height, kPixel);
}

class RectTransformTest : public UiTest {};

struct ScreenCase {
  glm::vec2 screen;
  float match;         // 0 width, 1 height
  float scale;         // px per canvas unit
  Rect corner_button;  // 200x100 units, 20 and 10 units in from the top-right corner
  Rect bottom_strip;   // the lower half, 40 units in from each side
};

void PrintTo(const ScreenCase& c, std::ostream* out) {
  *out << c.screen.x << "x" << c.screen.y << " matching " << c.match;
}

class ScaledCanvas : public UiTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScaledCanvas, AnchorsAndPivotPlaceRectanglesOnAnyScreen) {
  const ScreenCase& c = GetParam();
  ui().SetScreenSize(c.screen);
  CanvasScaler& scaler = canvas().object().AddComponent<CanvasScaler>();
  scaler.uiScaleMode = CanvasScaler::ScaleMode::kScaleWithScreenSize;
  scaler.referenceResolution = {1280, 720};
  scaler.matchWidthOrHeight = c.match;

  RectTransform& corner = RectTransform::Of(world.CreateObject("corner", &canvas().transform()));
  corner.SetAnchors({1, 1}, {1, 1});
  corner.SetPivot({1, 1});
  corner.SetSizeDelta({200, 100});
  corner.SetAnchoredPosition({-20, -10});

  RectTransform& strip = RectTransform::Of(world.CreateObject("strip", &canvas().transform()));
  strip.SetAnchors({0, 0}, {1, 0.5f});
  strip.SetSizeDelta({-80, 0});

  EXPECT_NEAR(canvas().scaleFactor(), c.scale, 1e-4f);
  ExpectRect(corner.ScreenRect(), c.corner_button);
  // Snapped to whole pixels, the drawn size differs from the exact one by under a pixel.
  const Rect snapped = corner.PixelAdjustedRect();
  const glm::vec2 snapped_px = snapped.size() * c.scale;
  EXPECT_NEAR(snapped_px.x, std::round(snapped_px.x), 1e-3f);
  EXPECT_LT(std::abs(snapped_px.x - c.corner_button.width), 1.0f);
  ExpectRect(strip.ScreenRect(), c.bottom_strip);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScaledCanvas,
    ::testing::Values(
        // 16:9, the reference shape: everything scales by 1.5.
        ScreenCase{{1920, 1080}, 1, 1.5f, {1590, 915, 300, 150}, {60, 0, 1800, 540}},
        // 4:3 matched by height: the canvas is 960 units wide, the corner keeps to the corner.
        ScreenCase{{1024, 768}, 1, 768.0f / 720, {789.333f, 650.667f, 213.333f, 106.667f}, {42.667f, 0, 938.667f, 384}},
        // Matched by width: 4:3 gets a taller canvas instead.
        ScreenCase{{1024, 768}, 0, 0.8f, {848, 680, 160, 80}, {32, 0, 960, 384}},
        // Halfway between: a ratio of 2 one way and 1/2 the other cancel out.
        ScreenCase{{2560, 360}, 0.5f, 1, {2340, 250, 200, 100}, {40, 0, 2480, 180}}));

TEST_F(RectTransformTest, ScreenPointsMapIntoTurnedAndScaledRectanglesAndBack) {
  RectTransform& frame = MakeRect("frame", {400, 200}, {400, 200});
  frame.transform().SetLocalEulerAngles({0, 0, 90});
  frame.transform().SetLocalScale({2, 2, 1});
  RectTransform& picture = RectTransform::Of(world.CreateObject("picture", &frame.transform()));
  picture.SetSizeDelta({100, 50});  // centred in the frame

  glm::vec2 local;
  const glm::vec2 screen = picture.LocalPointToScreenPoint({30, -10});
  ASSERT_TRUE(picture.ScreenPointToLocalPoint(screen, local));
  EXPECT_NEAR(local.x, 30, 1e-3f);
  EXPECT_NEAR(local.y, -10, 1e-3f);
  // Turned a quarter, doubled: the picture's +x runs up the screen.
  const glm::vec2 centre = picture.LocalPointToScreenPoint({0, 0});
  EXPECT_NEAR(screen.y - centre.y, 60, 1e-3f);
  EXPECT_NEAR(screen.x - centre.x, 20, 1e-3f);
  EXPECT_TRUE(picture.ContainsScreenPoint(centre + glm::vec2(0, 99)));
  EXPECT_FALSE(picture.ContainsScreenPoint(centre + glm::vec2(0, 101)));

  // Seen edge-on, nothing maps.
  frame.transform().SetLocalEulerAngles({0, 90, 0});
  EXPECT_FALSE(picture.ScreenPointToLocalPoint(screen, local));
}

TEST_F(RectTransformTest, AParentResizeMovesAnchoredChildrenAndAWorldMoveBecomesTheAnchoredPosition) {
  RectTransform& panel = MakeRect("panel", {100, 100}, {400, 300});
  RectTransform& badge = RectTransform::Of(world.CreateObject("badge", &panel.transform()));
  badge.SetAnchors({1, 0}, {1, 0});
  badge.SetSizeDelta({20, 20});
  badge.SetAnchoredPosition({-10, 10});
  EXPECT_EQ(badge.ScreenRect(), (Rect{480, 100, 20, 20}));

  panel.SetSizeDelta({600, 300});
  EXPECT_EQ(badge.ScreenRect(), (Rect{680, 100, 20, 20}));

  badge.transform().SetPosition({300, 250, 0});
  EXPECT_EQ(badge.anchoredPosition(), glm::vec2(-400, 150));
  panel.SetAnchoredPosition({0, 0});
  EXPECT_EQ(badge.ScreenRect(), (Rect{190, 140, 20, 20}));
}

}  // namespace
}  // namespace ui_test
