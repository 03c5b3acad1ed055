/*
 * Drives the widgets of an options page, and a few helpers for canvases and rectangles, through
 * taps, frames and direct calls. The saving widgets are checked both ways: a click has to reach
 * the settings, and a stored value has to come back when the widget is activated or built again.
 * Most of them get their fields while the object is inactive or before the first frame, so that
 * they start with complete data. The remaining tests compare sprite timing, rectangles, aspect
 * ratios and projected points with values worked out by hand.
 */
#include "core/ui/option_widgets.h"

#include <gtest/gtest.h>

#include "core/ui/animated_sprite.h"
#include "core/ui/canvas_ext.h"
#include "core/ui/rect_transform_extensions.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/scene/bound_call.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/graphics/sprite.h"
#include "platform/ui/layout/fitters.h"
#include "platform/ui/widgets/dropdown.h"
#include "platform/ui/widgets/toggle.h"
#include "ui_fixture.h"

namespace talvyn::testing {
namespace {

class OptionWidgetsTest : public UiGameTest {
 protected:
  // An object that stays inactive until `configure` has set its components' fields, as a scene builds it.
  template <class Configure>
  platform::Object& Configured(platform::Object& object, Configure configure) {
    object.SetActive(false);
    configure(object);
    // Activation comes last: a component that reads its key or value on becoming active would
    // otherwise see the defaults.
    object.SetActive(true);
    return object;
  }
};

TEST_F(OptionWidgetsTest, ACheckButtonShowsTheSceneStateUntilClickedAndThenStoresIt) {
  platform::Object& object = MakeUi("shadows", nullptr, {100, 100});
  object.AddComponent<platform::Image>();
  platform::Toggle& toggle = object.AddComponent<platform::Toggle>();
  toggle.SetIsOnWithoutNotify(false);
  CheckButton& check = object.AddComponent<CheckButton>();
  check.KeyName = "Shadows";
  // Connected before the first frame, so a change event raised while the widget starts up would
  // write the key and fail the HasKey check below.
  toggle.onValueChanged.AddListener([&check](bool) { check.OnClick(); });
  Frame();
  EXPECT_FALSE(toggle.isOn());
  EXPECT_FALSE(settings().HasKey("Shadows"));

  ASSERT_TRUE(Tap(object));
  // The fallback of -1 tells a missing key from a stored 0, which matters for the second tap.
  EXPECT_EQ(settings().GetInt("Shadows", -1), 1);
  ASSERT_TRUE(Tap(object));
  EXPECT_EQ(settings().GetInt("Shadows", -1), 0);
}

// Three choices of one setting; the page is built again as when it is opened anew.
TEST_F(OptionWidgetsTest, AnOptionGroupStoresTheClickedValueMarksOnlyItAndMarksItAgainWhenReopened) {
  // Appends to both lists, so the caller has to pass them empty. The marks are all made before the
  // first button, because each option is handed the whole list.
  const auto build_page = [this](std::vector<platform::Button*>& buttons, std::vector<platform::Object*>& marks) {
    platform::Object& page = MakeUi("quality page");
    for (int i = 0; i < 3; ++i) marks.push_back(&MakeUi("mark " + std::to_string(i), &page));
    for (int i = 0; i < 3; ++i) {
      // The buttons start at x 100, 250 and 400 and are 100 wide, so they don't overlap and a tap
      // meets just one of them.
      platform::Button& button = MakeButton("quality " + std::to_string(i), &page, {100.0f + 150 * i, 100});
      Configured(button.object(), [&](platform::Object& o) {
        OptionButton& option = o.AddComponent<OptionButton>();
        option.KeyName = "Quality";
        // The values 10, 11 and 12 differ from the indices, so a widget that stored its position
        // instead of its value would be caught.
        option.value = 10 + i;
        option.valueDefault = 10;
        option.AllOptions = marks;
        option.MyOption = marks[i];
        button.onClick.AddListener(platform::BindCall(option, &OptionButton::OnClick));
      });
      buttons.push_back(&button);
    }
    Frame();
    return &page;
  };
  std::vector<platform::Button*> buttons;
  std::vector<platform::Object*> marks;
  platform::Object* page = build_page(buttons, marks);
  EXPECT_TRUE(marks[0]->activeSelf());  // the default
  ASSERT_TRUE(Tap(buttons[1]->object()));
  EXPECT_EQ(settings().GetInt("Quality"), 11);
  EXPECT_FALSE(marks[0]->activeSelf());
  EXPECT_TRUE(marks[1]->activeSelf());
  EXPECT_FALSE(marks[2]->activeSelf());

  // Removed at once, so the old page is gone before its successor is built. The lists are cleared
  // because their pointers now dangle and build_page appends to them.
  world.DestroyImmediate(*page);
  buttons.clear();
  marks.clear();
  build_page(buttons, marks);
  // The stored 11 decides here, not the default of 10, which would mark the first choice.
  EXPECT_FALSE(marks[0]->activeSelf());
  EXPECT_TRUE(marks[1]->activeSelf());
}

TEST_F(OptionWidgetsTest, ASavedDropdownShowsTheStoredChoiceAndAnotherShowsAnObjectForOneValue) {
  // Stored before the saver is added and activated, so that it has a choice to restore.
  settings().SetInt("Traffic", 2);
  platform::Object& object = MakeUi("traffic", nullptr, {100, 400}, {300, 40});
  object.AddComponent<platform::Image>();
  platform::Dropdown& dropdown = object.AddComponent<platform::Dropdown>();
  dropdown.AddOptions({"none", "few", "many"});
  platform::Object& warning = MakeUi("warning");
  Configured(object, [&](platform::Object& o) {
    DropdownSaver& saver = o.AddComponent<DropdownSaver>();
    saver.KeyName = "Traffic";
    DropdownValueVisible& visible = o.AddComponent<DropdownValueVisible>();
    visible.value_when_visible = 2;
    visible.tr = &warning;
    // One listener serves both widgets, so each change of the dropdown is saved and then updates
    // the warning.
    dropdown.onValueChanged.AddListener([&saver, &visible](int) {
      saver.OnClick();
      visible.OnClick();
    });
  });
  Frame();
  EXPECT_EQ(dropdown.value(), 2);

  // The first tap opens the list; its items are numbered from 0, so Item1 is "few" and stores 1.
  ASSERT_TRUE(Tap(object));
  platform::Transform* item = dropdown.list()->transform().Find("List/Item1");
  // An assertion rather than an expectation, since the next line dereferences the item.
  ASSERT_NE(item, nullptr);
  ASSERT_TRUE(Tap(item->object()));
  EXPECT_EQ(settings().GetInt("Traffic"), 1);
  EXPECT_FALSE(warning.activeSelf());
  // Setting the value from code raises the change event as a tap does: 2 equals
  // value_when_visible, so the warning returns.
  dropdown.SetValue(2);
  EXPECT_TRUE(warning.activeSelf());

  // The setting is changed behind the widget's back, and switching the object off and on makes the
  // saver read it again.
  settings().SetInt("Traffic", 0);
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_EQ(dropdown.value(), 0);
}

TEST_F(OptionWidgetsTest, TabsShowOnePanelAndItsLineAndAnActionButtonRaisesItsEvent) {
  OptionTabButton& tabs = MakeUi("tabs").AddComponent<OptionTabButton>();
  for (int i = 0; i < 4; ++i) {
    tabs.panels.push_back(&MakeUi("panel " + std::to_string(i)));
    tabs.lnSelect.push_back(&MakeUi("line " + std::to_string(i)).AddComponent<platform::Image>());
  }
  // The handler's name counts from one, so OnClick3 selects index 2 in both lists.
  tabs.OnClick3();
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(tabs.panels[i]->activeSelf(), i == 2) << i;
    EXPECT_EQ(tabs.lnSelect[i]->object().activeSelf(), i == 2) << i;
  }

  platform::Button& button = MakeButton("action", nullptr, {600, 300});
  ButtonAction& action = button.object().AddComponent<ButtonAction>();
  int raised = 0;
  action.action.AddListener([&] { ++raised; });
  button.onClick.AddListener(platform::BindCall(action, &ButtonAction::OnClick));
  Frame();
  ASSERT_TRUE(Tap(button.object()));
  EXPECT_EQ(raised, 1);
}

TEST_F(OptionWidgetsTest, AnAnimatedSpriteAdvancesOneSpritePerFrameTimeAndStopsOrWraps) {
  for (int i = 0; i < 3; ++i) {
    // Each sprite gets a texture name with its own number, which lets the test tell from the image
    // which one is on display.
    world.resources().AddAsset<platform::Sprite>("Flags/" + std::to_string(i), [i] {
      auto sprite = std::make_shared<platform::Sprite>();
      sprite->texture = "flag" + std::to_string(i);
      return sprite;
    });
  }
  world.time().maximumDeltaTime = 2;  // s: one long frame counts whole
  for (bool loop : {false, true}) {
    SCOPED_TRACE(loop);
    platform::Object& object = MakeUi("flag");
    platform::Image& image = object.AddComponent<platform::Image>();
    AnimatedSprite& animation = object.AddComponent<AnimatedSprite>();
    animation.location = "Flags";
    animation.frameSeconds = 0.5f;
    animation.loop = loop;
    // 1.2 s at 0.5 s a sprite makes two steps, from 0 to 2, and leaves 0.2 s on the clock.
    Frame(1.2f);
    EXPECT_EQ(animation.frame(), 2);
    EXPECT_NEAR(animation.clock(), 0.2f, 1e-4f);
    EXPECT_EQ(image.sprite->texture, "flag2");
    // 0.2 s and 0.4 s make 0.6 s, enough for one more step. After the last of three sprites, that
    // step wraps to 0 when looping and otherwise stays at 2.
    Frame(0.4f);
    EXPECT_EQ(animation.frame(), loop ? 0 : 2);
    world.DestroyImmediate(object);
  }
}

TEST_F(OptionWidgetsTest, RectanglesThatOnlyTouchDoNotOverlapAndAPictureGivesItsAspect) {
  // MakeUi puts pivots at the bottom-left corner, so positions are corners. The first rectangle
  // spans 0 to 100 in x, the second begins exactly at 100, and the third reaches one unit into the
  // first on both axes.
  platform::RectTransform& a = platform::RectTransform::Of(MakeUi("a", nullptr, {0, 0}, {100, 50}));
  platform::RectTransform& touching = platform::RectTransform::Of(MakeUi("b", nullptr, {100, 0}, {100, 50}));
  platform::RectTransform& crossing = platform::RectTransform::Of(MakeUi("c", nullptr, {99, 49}, {10, 10}));
  EXPECT_EQ(RectTransformExtensions::GetWorldRect(a), (platform::Rect{0, 0, 100, 50}));
  EXPECT_FALSE(RectTransformExtensions::Overlaps(a, touching));
  EXPECT_TRUE(RectTransformExtensions::Overlaps(a, crossing));
  // Centred on the element's position, which is its pivot, here its bottom-left corner.
  EXPECT_EQ(RectTransformExtensions::WorldRect(crossing), (platform::Rect{94, 44, 10, 10}));

  platform::Object& avatar = MakeUi("avatar");
  platform::AspectRatioFitter& fitter = avatar.AddComponent<platform::AspectRatioFitter>();
  AutoAspectRatio& aspect = avatar.AddComponent<AutoAspectRatio>();
  aspect.UpdateAspectRatio(0);  // no picture yet: nothing changes
  EXPECT_EQ(fitter.aspectRatio, 1);
  platform::RawImage& picture = avatar.AddComponent<platform::RawImage>();
  aspect.UpdateAspectRatio(0);  // a picture without a texture changes nothing either
  EXPECT_EQ(fitter.aspectRatio, 1);
  picture.texture = std::make_shared<platform::Texture>(200, 100);
  aspect.UpdateAspectRatio(0);
  EXPECT_EQ(fitter.aspectRatio, 2);
  // Zero asks for the picture's own ratio, 200 / 100 = 2 above; 0.75 is taken as given although
  // the texture is unchanged.
  aspect.UpdateAspectRatio(0.75f);
  EXPECT_EQ(fitter.aspectRatio, 0.75f);
}

TEST_F(OptionWidgetsTest, AWorldPointOnTheCameraAxisIsTheCanvasCentreAndOneToTheRightLiesRightOfIt) {
  platform::Canvas& screen = *canvas().GetComponent<platform::Canvas>();
  const float width = 1280;                                               // px: the screen's, which the canvas covers
  // Zero is also the answer for a point on the axis, so it takes the point to the right, further
  // down, to show that a projection happens.
  EXPECT_EQ(CanvasExt::WorldToCanvas(screen, {0, 0, 10}), glm::vec2(0));  // no camera at all
  platform::Object& eye = world.CreateObject("Camera");
  eye.SetTag("MainCamera");
  platform::Camera& camera = eye.AddComponent<platform::Camera>();
  // The same size as the screen, so a fraction of the viewport is the same fraction of the canvas
  // width.
  camera.SetPixelSize({1280, 720});
  const glm::vec2 centre = CanvasExt::WorldToCanvas(screen, {0, 0, 10});
  EXPECT_NEAR(centre.x, 0, 1e-3f);
  EXPECT_NEAR(centre.y, 0, 1e-3f);
  const glm::vec2 right = CanvasExt::WorldToCanvas(screen, {2, 0, 10}, &camera);
  const float viewport_x = camera.WorldToViewportPoint({2, 0, 10}).x;
  EXPECT_GT(right.x, 0);
  // Viewport x runs from 0 to 1 and canvas x is measured from the centre. A viewport x of 0.6, for
  // example, would give 0.1 * 1280 = 128.
  EXPECT_NEAR(right.x, (viewport_x - 0.5f) * width, 1e-2f);
}

}  // namespace
}  // namespace talvyn::testing
