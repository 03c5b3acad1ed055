/*
 * Builds small trees of rectangles under layout groups and fitters, runs UpdateLayout and compares
 * the resulting screen rectangles with sums done by hand. Text is measured by the fixed-width
 * layout, so its preferred size follows from its characters and font size. After changing a size,
 * a mode or a child, the tests run UpdateLayout again before they read a rectangle.
 */
#include <gtest/gtest.h>

#include <memory>

#include "fixed_width_text_layout.h"
#include "platform/ui/graphics/canvas_group.h"
#include "platform/ui/graphics/rect_mask.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/layout/fitters.h"
#include "platform/ui/layout/layout_group.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

class LayoutTest : public UiTest {
 protected:
  // Set before any text is made, so that no measurement depends on a real font.
  LayoutTest() { ui().SetTextLayout(std::make_shared<FixedWidthTextLayout>()); }

  // The text doubles as the object's name.
  Text& MakeText(const std::string& text, int size, Object& parent) {
    Text& made = world.CreateObject(text, &parent.transform()).AddComponent<Text>();
    made.settings.fontSize = size;
    made.SetText(text);
    return made;
  }
};

TEST_F(LayoutTest, AColumnStacksItsChildrenAndAFitterSizesItToThem) {
  Object& column = MakeRect("column", {100, 100}, {300, 10}).object();
  RectTransform::Of(column).SetPivot({0, 1});  // grows downwards from its top
  // With the pivot on the top edge, y 600 is that edge, and a height of 88 puts the bottom at 512.
  RectTransform::Of(column).SetAnchoredPosition({100, 600});
  VerticalLayoutGroup& group = column.AddComponent<VerticalLayoutGroup>();
  // Ten on either side leaves the children 300 - 20 = 280 of width, and five goes above and below
  // them.
  group.padding = {10, 10, 5, 5};
  group.spacing = 4;
  group.childForceExpandHeight = false;
  column.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::kPreferredSize;
  Text& title = MakeText("Гараж", 20, column);
  Text& line = MakeText("two\nlines", 10, column);
  Object& spacer = world.CreateObject("spacer", &column.transform());
  RectTransform::Of(spacer);
  LayoutElement& fixed = spacer.AddComponent<LayoutElement>();
  fixed.preferredHeight = 30;

  ui().UpdateLayout();
  // 5 + 20 + 4 + 20 + 4 + 30 + 5
  EXPECT_EQ(RectTransform::Of(column).ScreenRect(), (Rect{100, 512, 300, 88}));
  // The title hangs from 600 - 5 = 595 and is one line of 20, so it starts at 575. A gap of 4 and
  // two lines of 10 lead to 551, and another gap and the spacer's 30 to 517.
  EXPECT_EQ(title.rectTransform().ScreenRect(), (Rect{110, 575, 280, 20}));
  EXPECT_EQ(line.rectTransform().ScreenRect(), (Rect{110, 551, 280, 20}));
  EXPECT_EQ(RectTransform::Of(spacer).ScreenRect(), (Rect{110, 517, 280, 30}));

  // Hidden children take no room.
  line.object().SetActive(false);
  ui().UpdateLayout();
  // The hidden line takes its gap along: 88 - 20 - 4 = 64.
  EXPECT_EQ(RectTransform::Of(column).ScreenRect().height, 64);

  // The glyphs land in the text's box, top left first.
  const std::vector<DrawList> lists = ui().BuildDrawLists();
  // Five glyphs for the title's five letters, and none for the hidden line. Five cells of 20 from
  // x 110 end at 210.
  ASSERT_EQ(lists[0].quads.size(), 5u);
  EXPECT_EQ(lists[0].quads[0].position[0], glm::vec2(110, 575));
  EXPECT_EQ(lists[0].quads[4].position[2], glm::vec2(210, 595));
}

TEST_F(LayoutTest, ARowSharesSpareRoomByFlexibilityAndShrinksWhenShort) {
  Object& row = MakeRect("row", {0, 0}, {400, 50}).object();
  HorizontalLayoutGroup& group = row.AddComponent<HorizontalLayoutGroup>();
  group.childForceExpandWidth = false;
  group.spacing = 10;
  // The return type is written out because a deduced one would drop the reference and return a
  // copy.
  auto cell = [&](const char* name, float min, float preferred, float flexible) -> RectTransform& {
    RectTransform& rect = MakeRect(name, {0, 0}, {1, 1}, &row);
    LayoutElement& element = rect.object().AddComponent<LayoutElement>();
    element.minWidth = min;
    element.preferredWidth = preferred;
    element.flexibleWidth = flexible;
    return rect;
  };
  RectTransform& a = cell("a", 50, 100, 1);
  RectTransform& b = cell("b", 50, 100, 3);
  RectTransform& c = cell("c", 20, 40, 0);
  ui().UpdateLayout();
  // 400 - 20 spacing - 240 preferred = 140 spare, shared 1:3.
  EXPECT_EQ(a.ScreenRect(), (Rect{0, 0, 135, 50}));
  // One part of the spare 140 is 35, so a gets 100 + 35 and b 100 + 105, starting 10 past a's end
  // at 135. With no flexibility, c stays at its preferred 40.
  EXPECT_EQ(b.ScreenRect(), (Rect{145, 0, 205, 50}));
  EXPECT_EQ(c.ScreenRect(), (Rect{360, 0, 40, 50}));

  // 180 for children whose minimums total 120 and preferences 240: each gets min + (pref - min) / 2.
  RectTransform::Of(row).SetSizeDelta({200, 50});
  ui().UpdateLayout();
  // The 60 left above the minimums is half of the 120 wanted, so a and b get 50 + 25 and c gets 20
  // + 10, starting at 75 + 10 + 75 + 10 = 170.
  EXPECT_EQ(a.ScreenRect().width, 75);
  EXPECT_EQ(b.ScreenRect().width, 75);
  EXPECT_EQ(c.ScreenRect(), (Rect{170, 0, 30, 50}));
}

TEST_F(LayoutTest, AGridFillsRowsFromTheTopLeftAndAnAspectFitterKeepsItsShape) {
  Object& grid_object = MakeRect("grid", {0, 0}, {350, 400}).object();
  GridLayoutGroup& grid = grid_object.AddComponent<GridLayoutGroup>();
  grid.cellSize = {100, 50};
  grid.spacing = {10, 5};
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 4; ++i) cells.push_back(&MakeRect("cell", {0, 0}, {1, 1}, &grid_object));
  ui().UpdateLayout();
  EXPECT_EQ(cells[0]->ScreenRect(), (Rect{0, 350, 100, 50}));
  EXPECT_EQ(cells[2]->ScreenRect(), (Rect{220, 350, 100, 50}));  // three fit in 350
  // The second row starts a cell and a gap lower: 350 - 5 - 50 = 295.
  EXPECT_EQ(cells[3]->ScreenRect(), (Rect{0, 295, 100, 50}));

  AspectRatioFitter& fitter = cells[0]->object().AddComponent<AspectRatioFitter>();
  // The cell leaves the grid for the canvas, so the fitter now measures against 1280 x 720.
  cells[0]->object().transform().SetParent(&canvas().transform(), false);
  cells[0]->SetPivot({0.5f, 0.5f});
  fitter.aspectMode = AspectRatioFitter::Mode::kFitInParent;
  fitter.aspectRatio = 4.0f / 3;
  ui().UpdateLayout();
  // The height is the tighter side: 720 * 4 / 3 = 960 wide, with (1280 - 960) / 2 = 160 left on
  // either side.
  EXPECT_EQ(cells[0]->ScreenRect(), (Rect{160, 0, 960, 720}));
  fitter.aspectMode = AspectRatioFitter::Mode::kEnvelopeParent;
  ui().UpdateLayout();
  // To cover the parent, the width is filled instead: 1280 * 3 / 4 = 960 high, which sticks out by
  // 120 below and above.
  EXPECT_EQ(cells[0]->ScreenRect(), (Rect{0, -120, 1280, 960}));
}

TEST_F(LayoutTest, VisibleTextsAreThoseAPlayerCanSee) {
  Object& page = MakeRect("page", {0, 0}, {1280, 720}).object();
  MakeText("Гараж", 20, page);
  // From here each text on the page, in the faded group and in the list has one reason of its own
  // to be left out, so an extra entry in the result points at the rule that failed.
  MakeText("", 20, page);
  MakeText("hidden", 20, page).object().SetActive(false);
  MakeText("clear", 20, page).color.a = 0;
  Text& off_screen = MakeText("off screen", 20, page);
  off_screen.rectTransform().SetAnchoredPosition({2000, 0});
  Object& faded = MakeRect("faded", {0, 0}, {100, 100}).object();
  faded.AddComponent<CanvasGroup>().alpha = 0;
  MakeText("faded", 20, faded);
  Object& list = MakeRect("list", {0, 0}, {100, 100}).object();
  list.AddComponent<RectMask>();
  // Still on the screen at y 300, but above the mask, which is 100 high.
  MakeText("scrolled away", 20, list).rectTransform().SetAnchoredPosition({0, 300});
  MakeText("Drift", 20, MakeCanvas("menu", 5).object());  // a canvas in front
  EXPECT_EQ(ui().VisibleTexts(), (std::vector<std::string>{"Гараж", "Drift"}));
}

}  // namespace
}  // namespace ui_test
