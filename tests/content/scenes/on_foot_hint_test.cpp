// The hint that tells a player on foot how to walk and look: hidden while driving, shown in the player's
// language when the driver gets out, gone once a finger is lifted.

#include <gtest/gtest.h>

#include "../roads/road_world_fixture.h"
#include "core/ui/message_system.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/text.h"
#include "world/hud/control.h"

namespace talvyn::content {
namespace {

TEST(OnFootHint, ShowsInThePlayersLanguageWhenTheDriverGetsOutAndGoesOnceUsed) {
  LoadedScene scene = LoadScene("hud", [](platform::World& world) { world.plainSettings().SetString("Lang", "RU"); });
  platform::World& world = *scene.world;
  for (int frame = 0; frame < 60; ++frame) world.RunFrame(1.0f / 60);
  auto* messages = world.Find<MessageSystem>("MessageSystem");
  auto* hud = world.Find<Control>(Control::kObjectName);
  ASSERT_NE(messages, nullptr);
  ASSERT_NE(hud, nullptr);
  platform::Object* hint = messages->manControlInfoArea;
  ASSERT_NE(hint, nullptr) << "the scene carries the on-foot hint";
  EXPECT_FALSE(hint->activeInHierarchy());

  hud->RacerSwitch();
  world.RunFrame(1.0f / 60);
  EXPECT_TRUE(hint->activeInHierarchy());
  auto* text = hint->GetComponentInChildren<platform::Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_NE(text->text().find("Правая половина экрана"), std::string::npos) << text->text();
  EXPECT_NE(text->text().find('\n'), std::string::npos) << "two lines";

  messages->ManInfoPanelClick();
  EXPECT_FALSE(hint->activeInHierarchy());
}

}  // namespace
}  // namespace talvyn::content
