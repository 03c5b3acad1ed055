// In a room the chat's typing line stays closed over the road until the chat button is tapped; it opens with the
// caret in it, and sending the line, a second tap or leaving the room closes it.

#include <gtest/gtest.h>

#include "content/game/game_content.h"
#include "content/hud/hud_scene.h"
#include "core/game/game_scope.h"
#include "core/helpers/t4.h"
#include "platform/scene/world.h"
#include "platform/ui/events/pointer_driver.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets/input_field.h"
#include "world/hud/control.h"

namespace talvyn::content {
namespace {

constexpr float kFrame = 1.0f / 60;  // s

class ChatLineTest : public ::testing::Test {
 protected:
  ChatLineTest() {
    T4::SetOnline(true);
    platform::UiSystem::Of(world).SetScreenSize({1280, 720});
    RegisterGame(world);
    world.LoadScene(kHudSceneName);
    Seconds(2.5f);  // past the chat's cool-down after the HUD comes on
    hud = world.FindObjectOfType<Control>();
  }
  ~ChatLineTest() override { T4::SetOnline(false); }
  void Seconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) world.RunFrame(kFrame);
  }
  bool Tap(const char* name) {
    platform::Object* object = world.Find(name);
    if (!object || !pointer.Tap(*object)) return false;
    Seconds(0.1f);
    return true;
  }
  bool LineShown() { return hud->input && hud->input->isActiveAndEnabled(); }

  platform::World world;
  GameScope scope{world};
  platform::PointerDriver pointer{world};
  Control* hud = nullptr;
};

TEST_F(ChatLineTest, TheLineOpensOnTheChatButtonAndClosesWhenSentTappedAgainOrTheRoomIsLeft) {
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(hud->online);
  EXPECT_FALSE(LineShown());
  ASSERT_TRUE(Tap("imChat"));
  ASSERT_TRUE(LineShown());
  EXPECT_TRUE(hud->input->isFocused()) << "the player types at once";
  hud->input->onSubmit.Invoke(hud->input->text());
  Seconds(0.1f);
  EXPECT_FALSE(LineShown()) << "sent";
  ASSERT_TRUE(Tap("imChat"));
  ASSERT_TRUE(LineShown());
  ASSERT_TRUE(Tap("imChat"));
  EXPECT_FALSE(LineShown()) << "tapped again";
  ASSERT_TRUE(Tap("imChat"));
  hud->online = false;  // the room is left
  Seconds(0.1f);
  EXPECT_FALSE(LineShown()) << "left open in the room";
}

}  // namespace
}  // namespace talvyn::content
