// The paint page: its hint shows whole beside the part keys, even on a narrow screen with the colour panel
// open.

#include <gtest/gtest.h>

#include "../roads/road_world_fixture.h"
#include "core/ui/help_message.h"
#include "garage/hub/garage.h"
#include "platform/scene/world.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace talvyn::content {
namespace {

// Opens the garage at a given screen size and language, brings up the paint page with its colour
// panel, and runs frames until the hint is typed out. The test then compares the screen rectangles
// of hint and panel, for three screens in two languages. The layout is updated after the last
// frame because the rectangles are read without running another one.
constexpr float kTyped = 6;  // s after the page opens: the hint has shown and typed its whole text

LoadedScene OpenPaintPage(glm::vec2 screen, const char* language) {
  LoadedScene scene = LoadScene("garage", [&](platform::World& world) {
    platform::UiSystem::Of(world).SetScreenSize(screen);
    world.plainSettings().SetString("Lang", language);
  });
  platform::World& world = *scene.world;
  garage* hub = world.Find<garage>("garage");
  // With no hub the scene goes back as loaded, so the null pointer is not followed here and the
  // caller's assertions have to report it.
  if (!hub) return scene;
  hub->ButonClick("carpaint");
  hub->ButonClick("Switch color panel");
  for (float t = 0; t < kTyped; t += 0.02f) world.RunFrame(0.02f);
  platform::UiSystem::Of(world).UpdateLayout();
  return scene;
}

TEST(PaintPage, TheHintShowsWholeOnAnyScreenWithTheColourPanelOpen) {
  for (const glm::vec2& screen : {glm::vec2{1024, 768}, glm::vec2{1280, 720}, glm::vec2{2340, 1080}}) {
    for (const char* language : {"EN", "RU"}) {
      SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y << " " << language);
      LoadedScene scene = OpenPaintPage(screen, language);
      platform::World& world = *scene.world;
      auto* bubble = world.Find<HelpMessage>(HelpMessage::kObjectName);
      ASSERT_NE(bubble, nullptr);
      ASSERT_EQ(bubble->mode, HelpMessage::HelpMessageMode::ammTypeText);
      // Measured half typed, the hint would prove nothing about its whole text.
      ASSERT_EQ(bubble->visiblechars, bubble->allchars);
      platform::Object* panel = world.Find("trCarPaint/color_panel");
      ASSERT_TRUE(panel && panel->activeInHierarchy());
      const platform::Rect shown = platform::RectTransform::Of(bubble->object()).ScreenRect();
      const platform::Rect colours = platform::RectTransform::Of(*panel).ScreenRect();
      // The area is zero as soon as either side is, so rectangles that only share an edge pass.
      EXPECT_EQ(shown.Intersection(colours).width * shown.Intersection(colours).height, 0) << "under the panel";
      EXPECT_GE(shown.x, 0);
      EXPECT_LE(shown.x + shown.width, screen.x);
    }
  }
}

}  // namespace
}  // namespace talvyn::content
