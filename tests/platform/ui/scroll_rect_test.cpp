#include "platform/ui/widgets/scroll_rect.h"

#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace ui_test {
namespace {

// A 300x300 view over a 300x1000 list whose top starts at the view's top.
class ScrollRectTest : public UiTest {
 protected:
  ScrollRectTest() {
    Object& view = MakeImage("view", {100, 100}, {300, 300}).object();
    scroll = &view.AddComponent<ScrollRect>();
    content = &MakeRect("content", {0, -700}, {300, 1000}, &view);
    scroll->content = content;
    scroll->horizontal = false;
    Frame();
  }
  void Drag(float dy) {
    driver.PressAt({250, 250});
    driver.MoveBy(0, {0, dy});
    driver.Release();
    Frame();
  }
  void Settle() {
    for (int i = 0; i < 180; ++i) Frame();
  }
  float contentBottom() { return content->anchoredPosition().y; }  // the view's units

  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, ClampedContentNeverLeavesTheView) {
  scroll->movementType = ScrollRect::MovementType::kClamped;
  Drag(2000);  // far past the end of the list
  EXPECT_EQ(contentBottom(), 0);
  Settle();  // coasting stops at the edge too
  EXPECT_EQ(contentBottom(), 0);
  EXPECT_EQ(scroll->velocity(), glm::vec2(0));
  EXPECT_NEAR(scroll->normalizedPosition().y, 0, 1e-5f);

  Drag(-5000);
  Settle();
  EXPECT_EQ(contentBottom(), -700);
  EXPECT_NEAR(scroll->normalizedPosition().y, 1, 1e-5f);

  // Dragged sideways, a vertical list stays put.
  driver.PressAt({250, 250});
  driver.MoveBy(0, {150, 0});
  driver.Release();
  Settle();
  EXPECT_EQ(content->anchoredPosition(), glm::vec2(0, -700));
}

TEST_F(ScrollRectTest, ElasticContentOvershootsLessThanTheFingerAndSpringsBack) {
  Drag(900);  // 200 past the end
  EXPECT_GT(contentBottom(), 0);
  EXPECT_LT(contentBottom(), 200);
  Settle();
  EXPECT_NEAR(contentBottom(), 0, 0.5f);
}

TEST_F(ScrollRectTest, ReleasedContentCoastsAndSlowsDown) {
  scroll->movementType = ScrollRect::MovementType::kClamped;
  driver.PressAt({250, 250});
  for (int i = 0; i < 5; ++i) {
    driver.MoveBy(0, {0, 40});
    Frame();
  }
  driver.Release();
  Frame();
  ASSERT_GT(scroll->velocity().y, 0);
  float previous = contentBottom();
  float previous_step = 1e9f;
  for (int i = 0; i < 10; ++i) {
    Frame();
    const float step = contentBottom() - previous;
    EXPECT_GT(step, 0) << "frame " << i;
    EXPECT_LT(step, previous_step) << "frame " << i;
    previous = contentBottom();
    previous_step = step;
  }
}

TEST_F(ScrollRectTest, TheWheelScrollsTheListUnderThePointerWithinItsEnds) {
  scroll->movementType = ScrollRect::MovementType::kClamped;
  events().FeedScroll({0, {250, 250}, {0, -2}});  // down two notches: further down the list
  Frame();
  EXPECT_EQ(contentBottom(), -640);
  events().FeedScroll({0, {250, 250}, {0, 10}});
  events().FeedScroll({0, {900, 250}, {0, -10}});  // beside the view: nothing
  Frame();
  EXPECT_EQ(contentBottom(), -700);
}

}  // namespace
}  // namespace ui_test
