/*
 * Drives a dropdown and a toggle group with simulated taps and checks their state, captions,
 * graphics and change events. Widgets are built through the UiTest helpers, and a Frame follows
 * the taps so that the interface can update before it is checked. Listeners record each event in a
 * vector, which lets the tests check the order and number of events as well as the final state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/widgets/dropdown.h"
#include "platform/ui/widgets/toggle.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

class ChoiceWidgetsTest : public UiTest {};

TEST_F(ChoiceWidgetsTest, ADropdownOpensInFrontChoosesAnOptionAndClosesWhenTappedBeside) {
  int clicks_behind = 0;
  // Covers x 100 to 400 and y 0 to 300, so the tap on the second option also lies over this
  // button; the count must stay 0.
  MakeButton("behind", {100, 0}, {300, 300}, &clicks_behind);  // under where the list opens
  Object& object = MakeImage("race kind", {100, 300}, {300, 40}).object();
  Dropdown& dropdown = object.AddComponent<Dropdown>();
  Text& caption = MakeRect("caption", {0, 0}, {300, 40}, &object).object().AddComponent<Text>();
  dropdown.captionText = &caption;
  dropdown.AddOptions({"Sprint", "Круг", "Drift"});
  std::vector<int> chosen;
  dropdown.onValueChanged.AddListener([&](int value) { chosen.push_back(value); });
  Frame();
  EXPECT_EQ(caption.text(), "Sprint");

  ASSERT_TRUE(driver.Tap(object));
  Frame();
  ASSERT_TRUE(dropdown.isExpanded());
  // Items are numbered from zero, so Item1 is the second option.
  Transform* found = dropdown.list()->transform().Find("List/Item1");
  ASSERT_NE(found, nullptr);
  Object* second = &found->object();
  EXPECT_EQ(second->GetComponentInChildren<Text>()->text(), "Круг");
  // The list hangs from the dropdown's lower edge at y 300 with rows 40 high, so the second row
  // starts at 300 - 2 * 40 = 220.
  EXPECT_EQ(RectTransform::Of(*second).ScreenRect(), (Rect{100, 220, 300, 40}));
  ASSERT_TRUE(driver.Tap(*second));
  Frame();
  EXPECT_FALSE(dropdown.isExpanded());
  EXPECT_EQ(dropdown.value(), 1);
  EXPECT_EQ(caption.text(), "Круг");
  EXPECT_EQ(chosen, (std::vector<int>{1}));
  EXPECT_EQ(clicks_behind, 0);

  // A tap beside the open list closes it and reaches nothing behind it.
  ASSERT_TRUE(driver.Tap(object));
  Frame();
  // A raw press at a point outside both the dropdown and its list.
  driver.PressAt({800, 100});
  driver.Release();
  Frame();
  EXPECT_FALSE(dropdown.isExpanded());
  EXPECT_EQ(chosen.size(), 1u);
  Frame();
  EXPECT_EQ(world.Find("DropdownList"), nullptr);

  // Past the last of three options, so it is clamped to index 2.
  dropdown.SetValue(7);
  EXPECT_EQ(dropdown.value(), 2);
  EXPECT_EQ(caption.text(), "Drift");
}

TEST_F(ChoiceWidgetsTest, InAToggleGroupOneIsOnAndTheOnOneStaysOnWhenClicked) {
  ToggleGroup& group = world.CreateObject("group").AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> events_seen;
  for (int i = 0; i < 3; ++i) {
    Object& object = MakeImage("toggle" + std::to_string(i), {100.0f + 100 * i, 100}, {80, 80}).object();
    Toggle& toggle = object.AddComponent<Toggle>();
    Image& check = MakeImage("check", {20, 20}, {40, 40}, &object);
    toggle.graphic = &check;
    // Set without notifying, so the starting state adds nothing to the recorded events.
    toggle.SetIsOnWithoutNotify(i == 0);
    toggle.SetGroup(&group);
    toggle.onValueChanged.AddListener(
        [&events_seen, i](bool on) { events_seen.push_back(std::to_string(i) + (on ? " on" : " off")); });
    toggles.push_back(&toggle);
  }
  Frame();
  ASSERT_TRUE(driver.Tap(toggles[2]->object()));
  Frame();
  // The toggle that loses its place reports before the one that takes it.
  EXPECT_EQ(events_seen, (std::vector<std::string>{"0 off", "2 on"}));
  EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{toggles[2]}));
  EXPECT_FALSE(toggles[0]->graphic->enabled());

  // By default the group refuses to be left with none on, so tapping the active toggle changes
  // nothing.
  ASSERT_TRUE(driver.Tap(toggles[2]->object()));
  Frame();
  EXPECT_TRUE(toggles[2]->isOn());

  // With this set, the same tap may leave the whole group off.
  group.allowSwitchOff = true;
  ASSERT_TRUE(driver.Tap(toggles[2]->object()));
  Frame();
  EXPECT_FALSE(group.AnyTogglesOn());
}

}  // namespace
}  // namespace ui_test
