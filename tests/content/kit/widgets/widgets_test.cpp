// The kit's widgets keep their look in step with their state, and on the showcase page, which uses every one
// of them, nothing overlaps, nothing is cut off and every control suits a thumb, in both languages and on
// screens of three shapes.
#include "content/kit/widgets/widgets.h"

#include <gtest/gtest.h>

#include "content/kit/widgets/widget_sprites.h"
#include "content/showcase/showcase_page.h"
#include "content/showcase/showcase_scene.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/drawing/font_text_layout.h"
#include "platform/ui/events/pointer_driver.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/rect_mask.h"
#include "platform/ui/graphics/sprite.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/selectable.h"
#include "platform/ui/widgets/toggle.h"

namespace talvyn::kit {
namespace {

using namespace platform;

// Gives each test a fresh world with a 1280 by 720 screen and an empty canvas to put widgets on.
class KitWidgets : public testing::Test {
 protected:
  KitWidgets() {
    UiSystem::Of(world).SetScreenSize({1280, 720});
    canvas.AddComponent<Canvas>();
  }
  // Advances a sixtieth of a second. The tests call it after each pointer action or state change,
  // before they read what the widgets show.
  void Frame() { world.RunFrame(1 / 60.f); }

  // Must stay the first member: the driver and the canvas are built from it, and members are
  // initialised in the order they are declared.
  World world;
  PointerDriver driver{world};
  Object& canvas = world.CreateObject("Canvas");
};

// A shared picture is painted when something first loads it to draw, once, at the size its sprite gives.
TEST_F(KitWidgets, ASharedSpriteIsPaintedOnlyWhenItsPictureIsFirstLoaded) {
  int paints = 0;
  auto draw = [&paints] {
    ++paints;
    return Picture(12, 6);
  };
  std::shared_ptr<const Sprite> sprite = SharedSprite(world, "Test/Picture", {12, 6}, draw, 2);
  // Asking again under the same name must return the very same sprite, and neither request may
  // paint.
  EXPECT_EQ(SharedSprite(world, "Test/Picture", {12, 6}, draw, 2), sprite);
  EXPECT_EQ(paints, 0);
  EXPECT_EQ(sprite->textureSize, glm::vec2(12, 6));
  EXPECT_EQ(sprite->border, glm::vec4(2));
  std::shared_ptr<Texture> texture = world.resources().Load<Texture>(sprite->texture);
  ASSERT_TRUE(texture);
  EXPECT_EQ(glm::ivec2(texture->width(), texture->height()), glm::ivec2(12, 6));
  // The second load must reuse the painted texture, which leaves the count at 1.
  world.resources().Load<Texture>(sprite->texture);
  EXPECT_EQ(paints, 1);
}

TEST_F(KitWidgets, AButtonShowsItsPressedFaceOnlyWhileAFingerHoldsIt) {
  KitButton made = MakeButton(world, "Button", {canvas, {100, 100}, {200, style::kTouch}});
  int clicks = 0;
  made.button.onClick.AddListener([&clicks] { ++clicks; });
  Image& face = *made.button.object().GetComponent<Image>();
  const float label_y = made.label.rectTransform().ScreenRect().y;
  Frame();
  EXPECT_EQ(face.sprite, FaceSprite(world, Face::kRaised));
  // The point must land on the button, which is placed at (100, 100) and is 200 wide, or the face
  // would not change.
  driver.PressAt({200, 130});
  Frame();
  EXPECT_EQ(face.sprite, FaceSprite(world, Face::kRaised, true));
  EXPECT_LT(made.label.rectTransform().ScreenRect().y, label_y);  // the label sinks with the face
  driver.Release();
  Frame();
  EXPECT_EQ(face.sprite, FaceSprite(world, Face::kRaised));
  // Compared exactly: the label must return to where it started, or repeated presses would make it
  // drift.
  EXPECT_EQ(made.label.rectTransform().ScreenRect().y, label_y);
  EXPECT_EQ(clicks, 1);
}

TEST_F(KitWidgets, ASwitchSlidesItsKnobToTheSideOfItsStateAndTabsShowOnePageEach) {
  KitToggle made = MakeToggle(world, "Toggle", {canvas, {100, 100}, {400, style::kTouch}});
  // Sets a known state first, so that the tap below has to turn the switch on whatever state it
  // was made in.
  made.toggle.SetIsOn(false);
  Frame();
  // The knob is looked up by its path, so renaming either child in the toggle breaks this line.
  RectTransform& knob = *made.toggle.transform().Find("Switch/Knob")->object().GetComponent<RectTransform>();
  const float off_x = knob.ScreenRect().x;
  ASSERT_TRUE(driver.Tap(made.toggle.object()));  // anywhere on the row
  Frame();
  EXPECT_TRUE(made.toggle.isOn());
  EXPECT_GT(knob.ScreenRect().x, off_x);

  Object& first = world.CreateObject("First", &canvas.transform());
  Object& second = world.CreateObject("Second", &canvas.transform());
  // Pages pair with tabs by position: the first page belongs to tabs[0], which must start selected
  // without a tap.
  std::vector<KitTab> tabs = MakeTabs(world, "Tabs", {canvas, {100, 300}, {400, style::kTouch}}, {&first, &second});
  Frame();
  EXPECT_TRUE(first.activeSelf());
  EXPECT_FALSE(second.activeSelf());
  ASSERT_TRUE(driver.Tap(tabs[1].toggle.object()));
  Frame();
  EXPECT_FALSE(first.activeSelf());
  EXPECT_TRUE(second.activeSelf());
  // Choosing one tab must also switch off the other, not just swap the pages.
  EXPECT_FALSE(tabs[0].toggle.isOn());
}

// The part of an element that shows: its rectangle cut by every mask above it.
Rect Shown(const Object& object) {
  // The const_cast is needed because RectTransform::Of is given a mutable object; the rectangle is
  // only read here.
  Rect shown = RectTransform::Of(const_cast<Object&>(object)).ScreenRect();
  // Starts at the parent, so a mask on the object itself does not cut it. Nested masks each narrow
  // the rectangle further.
  for (Transform* up = object.transform().parent(); up; up = up->parent()) {
    if (up->object().GetComponent<RectMask>()) shown = shown.Intersection(RectTransform::Of(up->object()).ScreenRect());
  }
  return shown;
}

bool Overlap(const Rect& a, const Rect& b) {
  const Rect both = a.Intersection(b);
  // Half a pixel is allowed for rounding, and both directions must exceed it: neighbours that
  // share an edge have a common width or height of 0 and do not count.
  return both.width > 0.5f && both.height > 0.5f;
}

struct Screen {
  const char* name;
  glm::vec2 size;
};

class ShowcasePage : public testing::TestWithParam<Screen> {};

TEST_P(ShowcasePage, NothingOverlapsOrIsCutOffAndEveryControlSuitsAThumb) {
  World world;
  UiSystem& ui = UiSystem::Of(world);
  UseFontTextLayout(ui);  // the renderer's, which measures with the real fonts
  ui.SetScreenSize(GetParam().size);
  content::BuildShowcase(world);
  content::BuildShowcasePage(world);
  world.RunFrame(1 / 60.f);
  Object& root = *world.Find("Canvas");
  // Converts the canvas's own units to screen pixels. The touch size is given in the former and
  // ScreenRect in the latter, so at a scale of 1.5 a control needs 1.5 * kTouch pixels, less half
  // a pixel for rounding.
  const float scale = root.GetComponent<Canvas>()->scaleFactor();
  const Rect screen{0, 0, GetParam().size.x, GetParam().size.y};
  // The name only labels failures. What changes the language is the button invoked at the end of
  // each pass, so the order here must match the order in which the page switches.
  for (const char* language : {"English", "Russian"}) {
    for (const char* tab : {"Tab1", "Tab2"}) {
      SCOPED_TRACE(std::string(language) + ", " + tab);
      world.Find(std::string("Canvas/Panel/Tabs/") + tab)->GetComponent<Toggle>()->SetIsOn(true);
      // The frame lets the page react to the new tab, and the layout is then brought up to date so
      // that the rectangles measured below belong to this tab and language.
      world.RunFrame(1 / 60.f);
      ui.UpdateLayout();

      for (Text* text : root.GetComponentsInChildren<Text>()) {
        if (text->text().empty()) continue;
        // This rectangle and the preferred size are compared without the canvas scale, unlike the
        // on-screen checks further down.
        const Rect box = text->rectTransform().rect();
        const glm::vec2 needs = text->PreferredSize();
        // A width of 0 would mean that nothing was measured, and the two checks below would then
        // pass without proving anything.
        ASSERT_GT(needs.x, 0) << text->text();
        EXPECT_LE(needs.x, box.width + 1) << text->text() << " is cut off";
        EXPECT_LE(needs.y, box.height + 1) << text->text() << " is cut off";
        const Rect shown = Shown(text->object());
        if (shown.width > 0) {
          EXPECT_TRUE(screen.Contains(shown.min()) && screen.Contains(shown.max())) << text->text();
        }
      }
      std::vector<Object*> controls;
      for (Selectable* control : root.GetComponentsInChildren<Selectable>()) {
        const Rect whole = RectTransform::Of(control->object()).ScreenRect();
        const Rect shown = Shown(control->object());
        if (shown.width <= 0 || shown.height <= 0) continue;  // scrolled out of its list
        // Only a control that no mask cuts is judged by size, since one half scrolled out of view
        // looks smaller than it is.
        if (shown == whole) {
          EXPECT_GE(std::min(whole.width, whole.height), style::kTouch * scale - 0.5f) << control->object().name();
        }
        // Compares with the controls already collected, so each pair is checked once and no
        // control meets itself.
        for (Object* other : controls) {
          EXPECT_FALSE(Overlap(shown, Shown(*other))) << control->object().name() << " and " << other->name();
        }
        controls.push_back(&control->object());
      }
      // Guards against a page that comes up empty, on which the loops above would find nothing to
      // fail.
      EXPECT_GE(controls.size(), 5u);
    }
    world.Find("Canvas/Panel/LanguageButton")->GetComponent<Button>()->onClick.Invoke();
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ShowcasePage,
                         testing::Values(Screen{"16:9", {1280, 720}}, Screen{"20:9", {2400, 1080}},
                                         Screen{"4:3", {1024, 768}}),
                         [](const testing::TestParamInfo<Screen>& info) {
                           // Test names may not contain a colon, so the ratios are mapped to
                           // words. The comparison goes through std::string because comparing two
                           // char pointers would compare addresses. Any other name falls through
                           // to "Square", so a fourth screen needs its own branch to avoid a
                           // duplicate test name.
                           return std::string(info.param.name == std::string("16:9")   ? "Wide"
                                              : info.param.name == std::string("20:9") ? "Phone"
                                                                                       : "Square");
                         });

}  // namespace
}  // namespace talvyn::kit
