/*
 * Plays fingers and a mouse against buttons, a slider and a scroll view, and checks who gets the
 * press, the drag and the click. Input goes in through raw events or through the driver, whose
 * Press and Tap also tell whether the target could be reached. A frame runs between the input and
 * the checks on its effects, so a new check needs one as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/bound_call.h"
#include "platform/ui/events/pointer_handlers.h"
#include "platform/ui/widgets/scroll_rect.h"
#include "platform/ui/widgets/slider.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

// Writes down every pointer event it gets, as "down 1" (event and pointer id).
struct PointerLog : Component, PointerDownHandler, PointerUpHandler, PointerClickHandler {
  // Kept in order of arrival, so a test can tell that the up came before the click.
  std::vector<std::string> lines;
  void OnPointerDown(const PointerEventData& e) override { lines.push_back("down " + std::to_string(e.pointerId)); }
  void OnPointerUp(const PointerEventData& e) override { lines.push_back("up " + std::to_string(e.pointerId)); }
  void OnPointerClick(const PointerEventData& e) override { lines.push_back("click " + std::to_string(e.pointerId)); }
};

class PointerEventsTest : public UiTest {};

TEST_F(PointerEventsTest, AClickIsDownAndUpOnTheSameTarget) {
  int left_clicks = 0, right_clicks = 0;
  Button& left = MakeButton("left", {100, 100}, {200, 100}, &left_clicks);
  MakeButton("right", {400, 100}, {200, 100}, &right_clicks);

  // The press starts on the left button and ends on the right one, so neither counts a click.
  Send(0, {150, 150}, PointerPhase::kDown);
  Send(0, {450, 150}, PointerPhase::kMove);
  Send(0, {450, 150}, PointerPhase::kUp);
  Frame();
  EXPECT_EQ(left_clicks, 0);
  EXPECT_EQ(right_clicks, 0);
  EXPECT_FALSE(left.isPressed());

  // Moving off and back before letting go still clicks.
  Send(0, {150, 150}, PointerPhase::kDown);
  // Leaves the left button, which ends at x 300; the next move comes back onto it.
  Send(0, {450, 150}, PointerPhase::kMove);
  Send(0, {160, 160}, PointerPhase::kMove);
  Send(0, {160, 160}, PointerPhase::kUp);
  Frame();
  EXPECT_EQ(left_clicks, 1);

  // A cancelled touch never clicks.
  Send(0, {150, 150}, PointerPhase::kDown);
  // Same finger and same place as the press, so the phase alone keeps this from being a click.
  Send(0, {150, 150}, PointerPhase::kCancel);
  Frame();
  EXPECT_EQ(left_clicks, 1);
}

TEST_F(PointerEventsTest, ACoveredButtonGetsNoClick) {
  int clicks = 0;
  Button& button = MakeButton("button", {100, 100}, {200, 100}, &clicks);
  Image& cover = MakeImage("cover", {0, 0}, {400, 400});  // a later sibling: in front
  EXPECT_FALSE(driver.Tap(button.object()));
  // Tap has just reported the button as covered; raw events at its centre show that real input
  // does not get through either.
  Send(0, {200, 150}, PointerPhase::kDown);
  Send(0, {200, 150}, PointerPhase::kUp);
  Frame();
  EXPECT_EQ(clicks, 0);

  // A picture that is no raycast target lets the pointer through.
  cover.raycastTarget = false;
  EXPECT_TRUE(driver.Tap(button.object()));
  Frame();
  EXPECT_EQ(clicks, 1);

  // A canvas sorted in front covers it even when made first; one sorted behind does not.
  cover.raycastTarget = true;
  // The cover keeps its place as a raycast target, and just its canvas changes, so the sorting
  // order decides.
  cover.transform().SetParent(&MakeCanvas("behind", -1).transform(), false);
  EXPECT_TRUE(driver.Tap(button.object()));
  Frame();
  EXPECT_EQ(clicks, 2);
  cover.transform().SetParent(&MakeCanvas("front", 1).transform(), false);
  EXPECT_FALSE(driver.Tap(button.object()));
  // Nor does a disabled button take clicks.
  cover.object().SetActive(false);
  // The cover is hidden first, so a missing click can come only from the button being disabled.
  button.SetInteractable(false);
  // A disabled button can still be reached by the tap; it just does not act on it.
  EXPECT_TRUE(driver.Tap(button.object()));
  Frame();
  EXPECT_EQ(clicks, 2);
}

TEST_F(PointerEventsTest, TwoFingersPressTwoButtonsWhileAThirdDragsASlider) {
  Object& accelerator = MakeImage("accelerator", {1000, 50}, {150, 250}).object();
  Object& brake = MakeImage("brake", {800, 50}, {150, 250}).object();
  // The logs hold pointer ids, which shows that each pedal hears its own finger and not the
  // others.
  PointerLog& accelerator_log = accelerator.AddComponent<PointerLog>();
  PointerLog& brake_log = brake.AddComponent<PointerLog>();

  // A 500-unit track with a 20-unit handle.
  Object& slider_object = MakeImage("slider", {100, 400}, {500, 40}).object();
  Slider& slider = slider_object.AddComponent<Slider>();
  RectTransform& area = MakeRect("handle area", {0, 0}, {500, 40}, &slider_object);
  RectTransform& handle = RectTransform::Of(MakeImage("handle", {0, 0}, {20, 40}, &area.object()).object());
  // With the pivot at its middle, the handle's centre marks the value, as checked further down.
  handle.SetPivot({0.5f, 0});
  slider.handleRect = &handle;
  std::vector<float> values;
  slider.onValueChanged.AddListener([&](float v) { values.push_back(v); });
  Frame();

  ASSERT_TRUE(driver.Press(accelerator, 0));
  // The track starts at x 100 and is 500 long, so x 200 gives (200 - 100) / 500 = 0.2.
  driver.PressAt({200, 420}, 1);  // a fifth of the way along the slider
  ASSERT_TRUE(driver.Press(brake, 2));
  Frame();
  EXPECT_NEAR(slider.value(), 0.2f, 1e-4f);
  // The finger ends at x 400, which is 300 / 500 = 0.6, and at y 450, above the track's top at
  // 440.
  driver.MoveBy(1, {200, 30});  // a finger drifting off the track still steers it along its axis
  driver.MoveBy(0, {0, 5});     // the pedal finger wobbles: no effect on the slider
  Frame();
  EXPECT_NEAR(slider.value(), 0.6f, 1e-4f);
  EXPECT_NEAR(handle.ScreenRect().center().x, 100 + 0.6f * 500, 1e-3f);

  driver.Release(0);
  Frame();
  EXPECT_EQ(accelerator_log.lines, (std::vector<std::string>{"down 0", "up 0", "click 0"}));
  // Lifting finger 0 leaves finger 2 down, so the brake has heard nothing more.
  EXPECT_EQ(brake_log.lines, (std::vector<std::string>{"down 2"}));

  // Back to x 100, the start of the track, which gives 0.
  driver.MoveBy(1, {-300, 0});
  driver.Release(1);
  driver.Release(2);
  Frame();
  EXPECT_NEAR(slider.value(), 0.0f, 1e-4f);
  EXPECT_EQ(brake_log.lines, (std::vector<std::string>{"down 2", "up 2", "click 2"}));
  // At least one report for each of the values 0.2, 0.6 and 0.
  EXPECT_GE(values.size(), 3u);
}

TEST_F(PointerEventsTest, ADragThatAScrollViewTakesCancelsTheClickUnderIt) {
  Object& view = MakeImage("view", {100, 100}, {300, 300}).object();
  ScrollRect& scroll = view.AddComponent<ScrollRect>();
  // The content is 1000 high in a view of 300, so -700 lines up their top edges and shows the top
  // of the list.
  RectTransform& content = MakeRect("content", {0, -700}, {300, 1000}, &view);
  scroll.content = &content;
  scroll.horizontal = false;
  int clicks = 0;
  // At 900 in the content the row lies at 900 - 700 = 200 in the view, so it is in sight and can
  // be pressed.
  Button& row = MakeButton("row", {0, 900}, {300, 100}, &clicks, &content.object());

  ASSERT_TRUE(driver.Press(row.object()));
  driver.MoveBy(0, {0, 5});  // below the drag threshold: still a tap
  driver.Release();
  Frame();
  EXPECT_EQ(clicks, 1);

  ASSERT_TRUE(driver.Press(row.object()));
  // Far enough to become a drag, which the scroll view takes over from the row.
  driver.MoveBy(0, {0, 120});
  driver.Release();
  Frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(row.isPressed());
  // The content follows the whole 120, with nothing taken off for the threshold: -700 + 120 =
  // -580.
  EXPECT_NEAR(content.anchoredPosition().y, -580, 1e-3f);
}

TEST_F(PointerEventsTest, AButtonShowsItsStateUnderTheMouseAndItsFingers) {
  Button& button = MakeButton("button", {100, 100}, {200, 100});
  button.colors.highlightedColor = {0, 1, 0, 1};
  button.colors.pressedColor = {1, 0, 0, 1};
  const Graphic& look = *button.GetComponent<Graphic>();
  // The mouse has the id -1, apart from the fingers, and gets a frame after each event so the tint
  // can be read at once.
  auto mouse = [&](glm::vec2 at, PointerPhase phase) {
    events().Feed({-1, at, phase, PointerKind::kMouse});
    Frame();
  };
  mouse({150, 150}, PointerPhase::kMove);
  EXPECT_EQ(look.tint(), button.colors.highlightedColor);
  mouse({150, 150}, PointerPhase::kDown);
  EXPECT_EQ(look.tint(), button.colors.pressedColor);
  // A finger that lifts elsewhere leaves it pressed by the mouse.
  driver.PressAt({120, 120}, 3);
  driver.Release(3);
  Frame();
  // The press of pointer -1 still holds after finger 3 has come and gone.
  EXPECT_EQ(look.tint(), button.colors.pressedColor);
  mouse({150, 150}, PointerPhase::kUp);
  EXPECT_EQ(look.tint(), button.colors.highlightedColor);  // the mouse still hovers
  mouse({600, 150}, PointerPhase::kMove);
  EXPECT_EQ(look.tint(), button.colors.selectedColor);  // the last one pressed
  mouse({600, 150}, PointerPhase::kDown);
  // Pressing on empty space takes the selection away from the button.
  EXPECT_EQ(look.tint(), button.colors.normalColor);
  button.SetInteractable(false);
  // Read without a frame in between: the tint changes as soon as the button is disabled.
  EXPECT_EQ(look.tint(), button.colors.disabledColor);
}

struct Counter : Component {
  int calls = 0;
  void Count() { ++calls; }
};

TEST_F(PointerEventsTest, ClickActionsWhoseTargetIsGoneDoNothingAndAButtonMayDestroyItself) {
  Button& button = MakeButton("button", {100, 100}, {200, 100});
  Counter& counter = world.CreateObject("counter").AddComponent<Counter>();
  // The bound call has to notice that its counter is gone; a lambda holding a plain reference
  // would reach into a destroyed component.
  button.onClick.AddListener(BindCall(counter, &Counter::Count));
  // Destroys the button while its own click is being handed out, and the listener added after this
  // one must still run.
  button.onClick.AddListener([&] { world.DestroyImmediate(button.object()); });
  int after = 0;
  button.onClick.AddListener([&] { ++after; });
  // Gone before the tap, so the first listener is called with no target left.
  world.DestroyImmediate(counter.object());

  ASSERT_TRUE(driver.Tap(button.object()));
  Frame();
  EXPECT_EQ(after, 1);
  // Looked up by name, because the reference to the button is no longer valid here.
  EXPECT_EQ(world.Find("button"), nullptr);
}

}  // namespace
}  // namespace ui_test
