/*
 * Drives the fader through whole frames and reads its image's opacity, the scene name and the quit
 * request. A scene starts black and clears in 0.2 s; FadeOut runs the other way and, once black,
 * opens the named scene or quits. The fixture puts the image and the fader on one object and
 * registers two empty scenes as targets.
 */
#include "core/ui/fader_ui.h"

#include <gtest/gtest.h>

#include "core/ui/car_stand.h"
#include "platform/physics/physics.h"
#include "ui_fixture.h"

namespace talvyn::testing {
namespace {

// Counts the calls, so a test can see both that the car was removed and that it happened once.
class CountingCarStand : public platform::Component, public CarStand {
 public:
  void DestroyPlayerCar() override { ++destroyed; }
  int destroyed = 0;
};

class FaderTest : public UiGameTest {
 protected:
  FaderTest() {
    for (const char* scene : {"garage", "map"}) world.resources().AddScene(scene, [](platform::World&) {});
    platform::Object& object = MakeUi("fader image");
    image = &object.AddComponent<platform::Image>();
    fader = &object.AddComponent<FaderUI>();
  }

  float alpha() const { return image->color.a; }
  float levelTime() const { return static_cast<float>(world.time().timeSinceLevelLoad); }

  platform::Image* image = nullptr;
  FaderUI* fader = nullptr;
};

TEST_F(FaderTest, ASceneFadesInFromOpaqueBlackAndSwitchesTheImageOffAfterAFifthOfASecond) {
  Frame();
  EXPECT_EQ(fader->object().name(), "Fader");
  EXPECT_EQ(platform::RectTransform::Of(fader->object()).anchorMax(), glm::vec2(1));
  // Opacity falls in a straight line from 1 to 0 over 0.2 s, so at 0.1 s it is 0.5.
  EXPECT_NEAR(alpha(), 1 - levelTime() / 0.2f, 1e-4f);
  Frame();
  EXPECT_NEAR(levelTime(), 0.1f, 1e-4f);
  EXPECT_NEAR(alpha(), 0.5f, 1e-4f);
  EXPECT_EQ(image->color.r, 0);
  EXPECT_TRUE(image->enabled());
  RunFor(0.15f);
  EXPECT_EQ(fader->mode, FaderUI::UIFaderMode::fmOff);
  EXPECT_FALSE(image->enabled());
}

TEST_F(FaderTest, ASecondFadeOutKeepsTheFirstStartAndOnlyChangesTheScene) {
  RunFor(0.3f);
  fader->FadeOut("garage");
  EXPECT_TRUE(image->enabled());
  RunFor(0.1f);
  fader->FadeOut("map");
  RunFor(0.05f);
  // The first call was 0.15 s ago, and 0.15 / 0.2 = 0.75. Had the second call restarted the fade,
  // it would be 0.05 / 0.2 = 0.25.
  EXPECT_NEAR(alpha(), 0.75f, 1e-3f);
  EXPECT_EQ(world.sceneName(), "");
  RunFor(0.1f);
  EXPECT_EQ(world.sceneName(), "map");
  EXPECT_FALSE(world.quitRequested());
}

TEST_F(FaderTest, FadingOutToQuitQuitsAndTheGaragesCarGoesBeforeTheFade) {
  auto& stand = world.CreateObject("garage").AddComponent<CountingCarStand>();
  world.physics().SetGravity(glm::vec3(0));
  fader->FadeOut("Quit");
  // No frame has run since FadeOut, so the car's removal and the return of gravity belong to the
  // call itself. Gravity was set to zero above to make its return visible.
  EXPECT_EQ(stand.destroyed, 1);
  EXPECT_EQ(world.physics().gravity(), glm::vec3(0, -9.8f, 0));
  RunFor(0.3f);
  EXPECT_TRUE(world.quitRequested());
  // "Quit" is a command here, not a scene to load.
  EXPECT_EQ(world.sceneName(), "");
}

}  // namespace
}  // namespace talvyn::testing
