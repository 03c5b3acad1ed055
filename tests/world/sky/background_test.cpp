/*
 * Checks how the fields of a Background reach the fog, the sky, the ambient light and the cameras.
 * Most cases build a SkyWorld, set the fields through AddBackground and run a frame, and only then
 * read the settings, since the frame is what carries the values over. The one case without a
 * background calls the sky's BackgroundLoaded itself and runs no frame.
 */
#include "world/sky/background.h"

#include <gtest/gtest.h>

#include "core/graphics/talvyn_settings.h"
#include "platform/render/camera.h"
#include "platform/render/render_scene.h"
#include "vehicle/camera/car_camera.h"
#include "world/sky/sky_test_world.h"

namespace {

using talvyn::Background;
using world_test::SkyWorld;

// A water camera as the water code makes it.
class FakeWaterCamera : public platform::Component, public talvyn::WaterCamera {};

// The setter runs inside the template's builder, so the fields already hold their test values when
// Instantiate returns, before a frame has run. The reference belongs to the world's object and
// must not outlive the world.
Background& AddBackground(platform::World& world, std::function<void(Background&)> set) {
  world.resources().AddTemplate("Backgrounds/test/Background",
                                [set](platform::Object& root) { set(root.AddComponent<Background>()); });
  platform::Object* root = world.Instantiate("Backgrounds/test/Background");
  root->SetName("Background");
  return *root->GetComponent<Background>();
}

// The settings object has to be in the scene because the result is read back from it by name. A
// limit of 0.9 clears CAN_BE_FOG there and also sets the sky's hideFog, which keeps the render
// setting off.
TEST(Background, AFogLimitBelowOneKeepsFogAwayAtEveryDetailLevel) {
  SkyWorld w({.storedDayTime = 12, .scene = [](platform::World& world) {
                world.CreateObject("TalvynSettings").AddComponent<talvyn::TalvynSettings>();
              }});
  AddBackground(w.world, [](Background& b) { b.max_fog_density = 0.9f; });
  w.Frame();
  auto* settings = w.world.Find<talvyn::TalvynSettings>("TalvynSettings");
  EXPECT_FALSE(settings->CAN_BE_FOG);
  EXPECT_TRUE(w.sky->hideFog);
  EXPECT_FALSE(platform::RenderScene::Of(w.world).settings().fog);
}

TEST(Background, TheCarCameraSeesAsFarAsTheMapAllows) {
  SkyWorld w;
  w.camera->AddComponent<talvyn::CarCamera>();
  AddBackground(w.world, [](Background& b) { b.far_view_distance = 640; });
  w.Frame();
  EXPECT_EQ(w.camera->GetComponent<platform::Camera>()->farClipPlane, 640);
}

// The lighting comes out as one constant: AmbientColor arrives unblended as the ambient light, and
// shadows go black.
TEST(Background, AMapWithItsOwnSkyTurnsSunAndDomeOffAndLightsEvenly) {
  SkyWorld w({.storedDayTime = 12});
  AddBackground(w.world, [](Background& b) {
    b.hide_sky = true;
    b.AmbientColor = {0.5f, 0.55f, 0.6f, 1};
  });
  w.Frame();
  EXPECT_FALSE(w.sky->transform().Find("Sunlight")->object().activeSelf());
  EXPECT_FALSE(w.sky->transform().Find("sky_sphere")->object().activeSelf());
  EXPECT_TRUE(w.sky->hide_ambient);
  EXPECT_EQ(platform::RenderScene::Of(w.world).settings().ambientLight, (platform::Color{0.5f, 0.55f, 0.6f, 1}));
  EXPECT_EQ(platform::RenderScene::Of(w.world).settings().shadowColor, platform::kBlack);
}

// The grey of 0.1 set beforehand is there to be replaced: BackgroundLoaded writes white over it
// but leaves hide_ambient on.
TEST(Background, WithoutABackgroundTheConstantAmbientIsWhite) {
  SkyWorld w({.sky = [](talvyn::Sky& s) {
    s.ConstantAmbient = {0.1f, 0.1f, 0.1f, 1};
    s.hide_ambient = true;
  }});
  w.sky->BackgroundLoaded();
  EXPECT_EQ(w.sky->ConstantAmbient, platform::kWhite);
  EXPECT_TRUE(w.sky->hide_ambient);
}

TEST(Background, TheWaterCameraRunsOnlyWhereTheMapHasWater) {
  // A fresh world for each pass keeps the water object of one from deciding the other.
  for (const bool water : {false, true}) {
    SkyWorld w;
    auto& camera = w.camera->AddComponent<FakeWaterCamera>();
    if (water) w.world.CreateObject("WaterArea1");
    AddBackground(w.world, [](Background&) {});
    w.Frame();
    EXPECT_EQ(camera.enabled(), water);
  }
}

}  // namespace
