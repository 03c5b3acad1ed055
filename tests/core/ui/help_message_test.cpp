#include "core/ui/help_message.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/ui/fixed_width_text_layout.h"
#include "ui_fixture.h"

namespace talvyn::testing {
namespace {

using Mode = HelpMessage::HelpMessageMode;

// A bubble 40 px wide in the scene, whose label's characters are 14 px wide each.
class HelpMessageTest : public UiGameTest {
 protected:
  static constexpr float kFrame60 = 1.0f / 60;  // s
  static constexpr float kCharWidth = 14;       // px

  HelpMessageTest() {
    platform::UiSystem::Of(world).SetTextLayout(std::make_shared<ui_test::FixedWidthTextLayout>());
    platform::Object& object = MakeUi("HelpMessage", nullptr, {100, 100}, {40, 50});
    image = &object.AddComponent<platform::Image>();
    label = &MakeUi("lblMessage", &object).AddComponent<platform::Text>();
    label->settings.fontSize = static_cast<int>(kCharWidth);
    bubble = &object.AddComponent<HelpMessage>();
    bubble->OnUpdatedImageColor({1, 1, 1, 0.8f});
  }

  platform::Rect size() const { return platform::RectTransform::Of(bubble->object()).rect(); }
  void Run(float seconds) {
    for (float passed = 0; passed < seconds - 1e-4f; passed += kFrame60) Frame(kFrame60);
  }

  platform::Image* image = nullptr;
  platform::Text* label = nullptr;
  HelpMessage* bubble = nullptr;
};

TEST_F(HelpMessageTest, ABubbleOpensInHeightThenTypesItsTextWhileItsWidthFollows) {
  EXPECT_EQ(bubble->w, 40);
  EXPECT_EQ(size().height, 0);
  bubble->ShowMessage("Hello");
  Run(0.4f);
  EXPECT_NEAR(size().height, 15, 1);
  EXPECT_EQ(size().width, 40);
  Run(0.45f);
  EXPECT_EQ(bubble->mode, Mode::ammTypeText);

  float last_width = size().width;
  while (bubble->visiblechars < 5 && world.time().time < 2) {
    Frame(kFrame60);
    EXPECT_GE(size().width, last_width);
    EXPECT_EQ(label->text(), std::string("Hello").substr(0, bubble->visiblechars));
    last_width = size().width;
  }
  EXPECT_NEAR(world.time().time, 0.8 + 0.4, 0.08);  // the first character at once, then one per 0.08 s
  const float target = 5 * kCharWidth + 20;
  EXPECT_GT(size().width, 4 * kCharWidth + 20);
  EXPECT_LT(size().width, target);
  Run(1);
  EXPECT_EQ(size().width, last_width);  // once typed, the width stays
  EXPECT_NEAR(size().height, 30, 1);    // the last height of the opening
}

TEST_F(HelpMessageTest, TypingStopsTenSecondsAfterTheShowAndTheRestStaysHidden) {
  const std::string text(200, 'x');
  bubble->ShowMessage(text);
  Run(10.5f);
  EXPECT_EQ(bubble->mode, Mode::ammStay);
  EXPECT_LT(bubble->visiblechars, 200);
  EXPECT_GT(bubble->visiblechars, 90);
  const int typed = bubble->visiblechars;
  Run(2);
  EXPECT_EQ(bubble->visiblechars, typed);
  EXPECT_EQ(label->text(), text.substr(0, typed));
}

TEST_F(HelpMessageTest, ABubbleFadesOutOnceInHalfASecondAndDeactivatingAgainChangesNothing) {
  bubble->Deactivate();  // hidden: nothing to fade
  EXPECT_EQ(bubble->mode, Mode::ammHidden);
  bubble->ShowMessage("Hi");
  Run(1);
  EXPECT_EQ(image->color.a, 0.8f);
  bubble->Deactivate();
  const float started = bubble->startDeactivationTime;
  Run(0.25f);
  bubble->Deactivate();
  EXPECT_EQ(bubble->startDeactivationTime, started);
  EXPECT_NEAR(image->color.a, 0.4f, 0.03f);
  Run(0.3f);
  EXPECT_EQ(bubble->mode, Mode::ammHidden);
  EXPECT_EQ(bubble->MessageShowingTime, -1);
  EXPECT_EQ(image->color.a, 0);
  EXPECT_EQ(label->color.a, 0);

  // Shown again, it opens from nothing at the scene's width.
  bubble->ShowMessage("Again");
  Frame(kFrame60);
  EXPECT_EQ(size().width, 40);
  EXPECT_LT(size().height, 2);
}

// Before any frame is drawn nothing has opened the fonts yet: the bubble opens them and still fits its line.
TEST_F(HelpMessageTest, ABubbleFitsItsLineWithTheGameFontsBeforeAnyFrameIsDrawn) {
  platform::UiSystem::Of(world).SetTextLayout(nullptr);
  bubble->ShowMessage("A line a good deal wider than forty");
  Run(4);
  EXPECT_GT(size().width, 200);
}

}  // namespace
}  // namespace talvyn::testing
