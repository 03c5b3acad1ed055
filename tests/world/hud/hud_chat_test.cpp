// The room chat's lines and cool-down, and the elements' sizes and resting opacity from the stored options.

#include <gtest/gtest.h>

#include "hud_world.h"
#include "platform/scene/transform.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets/input_field.h"
#include "world/hud/user_message.h"

namespace hud_test {
namespace {

using talvyn::UserMessage;

// Checks the chat and the options against simulated time, reading the results off the widgets
// themselves. The fixture goes online, registers the line template and hands the HUD its list and
// input field, all before Bind loads the scheme. Its tests then call the HUD directly and let time
// run before they look, because lines expire and the input unlocks by the clock. The options test
// builds a world of its own, since its settings have to be stored before Bind.
class ChatHud : public ::testing::Test {
 protected:
  ChatHud() {
    h.world.settings().SetBool("isOnline", true);
    h.world.resources().AddTemplate("GUI/UserMessage", [this](platform::Object& line) {
      auto& text = h.world.CreateObject("Text", &line.transform()).AddComponent<platform::Text>();
      auto& message = line.AddComponent<UserMessage>();
      message.text = text;
      message.background = &platform::RectTransform::Of(line);
      message.padding = {20, 10};
    });
    platform::Object& list = h.world.CreateObject("UserMessages", &h.hud->transform().parent()->object().transform());
    h.hud->userMessagesContent = &list.transform();
    platform::Object& line = h.world.CreateObject("ChatInput", &h.Element(ceType::ceChat).transform());
    h.hud->input = &line.AddComponent<platform::InputField>();
    h.Bind();
  }
  int Lines() { return h.hud->userMessagesContent->childCount(); }

  HudWorld h{{.schemes = {{ceType::ceAccelerator, ceType::ceChat}}, .storedScheme = 0}};
};

TEST_F(ChatHud, ALineFitsItsTextAndGoesAwayAfterThirtySecondsOrWhenTheRoomIsLeft) {
  h.hud->AddMessage("Anna: hello");
  h.Frames();
  ASSERT_EQ(Lines(), 1);
  auto* line = h.hud->userMessagesContent->child(0).object().GetComponent<UserMessage>();
  EXPECT_EQ(line->text->text(), "Anna: hello");
  EXPECT_EQ(line->background->sizeDelta(), line->text->PreferredSize() + glm::vec2(20, 10));
  h.Seconds(20);
  h.hud->AddMessage("Boris: hi");
  // By now the first line is 20 + 11 = 31 s old and the second 11 s, so exactly one may be left.
  h.Seconds(11);
  EXPECT_EQ(Lines(), 1) << "the first line is over 30 s old";
  h.hud->ClearRoomMessages();
  h.Frames();
  EXPECT_EQ(Lines(), 0);
}

TEST_F(ChatHud, TheInputOpensTwoSecondsAfterActivationAndAfterEachMessageSent) {
  EXPECT_FALSE(h.hud->input->interactable());
  h.Seconds(2.1f);
  EXPECT_TRUE(h.hud->input->interactable());
  // Nothing has been typed, yet the lock starts again: 1 s is still inside it and 1 + 1.1 = 2.1 s
  // is past it.
  h.hud->ChatEnter();
  h.Seconds(1);
  EXPECT_FALSE(h.hud->input->interactable());
  h.Seconds(1.1f);
  EXPECT_TRUE(h.hud->input->interactable());
}

TEST(HudOptions, SmallElementsAreDrawnAtThreeQuartersAndAStoredZeroOpacityRestsAtThirtyPercent) {
  HudWorld h({.schemes = {{ceType::ceAccelerator, ceType::ceGearboxAll, ceType::ceGearBoxHandle}}, .storedScheme = 0});
  h.world.settings().SetInt("small_elements", 1);
  h.world.settings().SetFloat("opacity", 0);
  h.Bind();
  const glm::vec2 full = h.Handler(ceType::ceAccelerator).startSizeDelta;
  EXPECT_EQ(h.Handler(ceType::ceAccelerator).rt->sizeDelta(), full * 0.75f);
  EXPECT_FLOAT_EQ(h.Handler(ceType::ceAccelerator).transparency, 0.3f);
  // The fade ends at 3 s, so at 3.5 s the picture itself has to show the resting value.
  h.Seconds(3.5f);
  EXPECT_NEAR(h.Handler(ceType::ceAccelerator).image->color.a, 0.3f, 0.02f);
}

}  // namespace
}  // namespace hud_test
