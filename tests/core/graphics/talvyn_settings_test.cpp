/*
 * Runs the graphics settings in small scenes at chosen frame rates and reads back the detail level
 * and what follows from it: cull distances, traffic, shadows and fog. The pure functions for
 * level, colour and distance are checked first, without a world. In the scene tests, stored
 * settings are written before Open, which loads the scene and runs one frame; RunAt then lets the
 * level take a step about once a second, while UpdateSettings applies the stored choices at once.
 */
#include "core/graphics/talvyn_settings.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/graphics/detail_level.h"
#include "core/graphics/quality_level.h"
#include "core/graphics/scene_hooks.h"
#include "core/helpers/game_fixture.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/null_renderer.h"
#include "platform/ui/ui_system.h"

namespace talvyn {
namespace {

struct DetailCase {
  float fps;
  std::optional<int> asked;  // from level 50
};

TEST(DetailLevel, FallsFastBelowFortyStaysToFiftyFiveAndRisesSlowlyAbove) {
  // From level 50 the rates below 10, 20 and 30 ask for 30, 20 and 10 less. From 30 up to 40 the
  // present level is asked for again, which is not the same as no answer: a step that asks for the
  // same level still applies it and clamps it.
  const DetailCase cases[] = {{0, 20},      {9.99f, 20}, {10, 30},     {19.99f, 30},       {20, 40},
                              {29.99f, 40}, {30, 50},    {39.99f, 50}, {40, std::nullopt}, {55, std::nullopt},
                              {55.01f, 51}, {300, 51}};
  for (const DetailCase& c : cases) EXPECT_EQ(AskedDetailLevel(c.fps, 50), c.asked) << c.fps << " fps";
}

TEST(DetailLevel, TheCounterIsRedBelowTwentyYellowBelowThirtyWhiteAbove) {
  EXPECT_EQ(CounterColor(19.9f), (platform::Color{1, 0, 0, 1}));
  EXPECT_EQ(CounterColor(29.9f), (platform::Color{1, 235 / 255.f, 4 / 255.f, 1}));
  EXPECT_EQ(CounterColor(30), platform::kWhite);
}

TEST(DetailLevel, TheCutDistanceRunsFromTheNearestToTheFarthestOverTheLevels) {
  EXPECT_FLOAT_EQ(CutDistance(200, 800, 0), 200);
  // Halfway through the levels is halfway through the distance: 200 + 600 * 50 / 100 = 500. Level
  // 170 counts as 100 and so ends at 800.
  EXPECT_FLOAT_EQ(CutDistance(200, 800, 50), 500);
  EXPECT_FLOAT_EQ(CutDistance(200, 800, 170), 800);
}

// The higher layers' parts of a highway scene, as the graphics settings see them.
struct Road : platform::Component, RoadTraffic {
  int VehicleLimit() const override { return vehicles; }
  void SetVehicleLimit(int count) override { vehicles = count; }
  int vehicles = 40;
};
struct Sky : platform::Component, SkyFog {
  void SetHideFog(bool hidden) override { hideFog = hidden; }
  // Empty until the settings first speak to the sky, and an empty value equals neither true nor
  // false, so a missing call fails the comparison.
  std::optional<bool> hideFog;
};
struct Level : platform::Component, PlayerCarHands {
  platform::Object* PlayerHands() override { return hands.get(); }
  platform::Handle<platform::Object> hands;
};

class TalvynSettingsTest : public testing::GameTest {
 protected:
  TalvynSettingsTest() {
    // The three scenes have the same contents, so a different outcome in one of them comes from
    // its name.
    for (const char* scene : {"way3", "polygon", "garage"}) {
      world.resources().AddScene(scene, [](platform::World& w) {
        platform::Object& cam = w.CreateObject("Cam");
        cam.AddComponent<platform::Camera>().farClipPlane = 1000;
        w.CreateObject("Sun").AddComponent<platform::Light>();
        w.CreateObject("Sky").AddComponent<Sky>();
        w.CreateObject("Road1").AddComponent<Road>();
        w.CreateObject("Road2").AddComponent<Road>();
        w.CreateObject("Clouds").AddComponent<platform::MeshRenderer>();
        platform::Object& level = w.CreateObject("GameControl");
        level.AddComponent<Level>().hands = &w.CreateObject("Hands");
        w.CreateObject("TalvynSettings").AddComponent<TalvynSettings>();
      });
    }
  }
  TalvynSettings& Open(const std::string& scene = "way3") {
    // Each load replaces the objects, so a reference from an earlier Open must not be used after
    // the next one.
    world.LoadScene(scene);
    world.RunFrame(kFrame);
    return *world.Find<TalvynSettings>("TalvynSettings");
  }
  // Frames at a steady rate, for so many seconds of level time.
  void RunAt(float fps, float seconds) {
    // The count is cut to whole frames: 25 a second for 3.3 s is 82.5, so 82 frames or 3.28 s run.
    // Tests that count steps therefore go a little beyond the full second.
    for (int i = 0; i < static_cast<int>(seconds * fps); ++i) world.RunFrame(1 / fps);
  }
  int Vehicles(const char* road) { return world.Find<Road>(road)->vehicles; }
  platform::Camera& cam() { return *world.Find<platform::Camera>("Cam"); }
  platform::LightShadows sunShadows() { return world.Find<platform::Light>("Sun")->shadows; }

  static constexpr float kFrame = 1.0f / 60;  // s
};

TEST_F(TalvynSettingsTest, TheStoredLevelWaitsForTheFirstStepThenIsClamped) {
  TalvynSettings& graphics = Open();
  // 45 lies in the band from 40 to 55 where no level is asked for, so even after 3 s the default
  // 200 stands unclamped and the distances are still the nearest ones.
  RunAt(45, 3);
  EXPECT_EQ(graphics.detailLevel, 200);
  EXPECT_EQ(graphics.level_01, 0);
  EXPECT_EQ(cam().layerCullDistances[TalvynSettings::kGrassLayer], 200);
  EXPECT_EQ(cam().layerCullDistances[TalvynSettings::kTreesLayer], 200);
  EXPECT_EQ(cam().layerCullDistances[TalvynSettings::kUnderPlantLayer], 100);

  // At 35 the present level, 200, is asked for again, so the step changes nothing but the clamp to
  // 100.
  RunAt(35, 1.1f);
  EXPECT_EQ(graphics.detailLevel, 100);
  EXPECT_EQ(Vehicles("Road1"), 40);
  // At the top level the whole distances that grow with it are added.
  EXPECT_EQ(cam().layerCullDistances[TalvynSettings::kGrassLayer], 400);
  EXPECT_EQ(cam().layerCullDistances[TalvynSettings::kTreesLayer], 500);
  EXPECT_EQ(cam().layerCullDistances[TalvynSettings::kUnderPlantLayer], 230);
  EXPECT_EQ(cam().layerCullDistances[0], 0);
}

TEST_F(TalvynSettingsTest, ACollapsingFrameRateHalvesTheTrafficEverySecond) {
  TalvynSettings& graphics = Open();
  RunAt(5, 1.2f);  // asks 170 from the stored 200: a drop of 30
  // The 170 asked for is held to 100, yet the traffic is halved: the drop of 30 counts, not the
  // level reached.
  EXPECT_EQ(graphics.detailLevel, 100);
  EXPECT_EQ(Vehicles("Road1"), 20);
  EXPECT_EQ(Vehicles("Road2"), 20);
  RunAt(5, 2.4f);  // two more steps: at five frames a second they come 1.2 s apart
  // The level goes from 100 over 70 to 40 and each road's limit from 20 over 10 to 5.
  EXPECT_EQ(graphics.detailLevel, 40);
  EXPECT_EQ(Vehicles("Road1"), 5);
}

TEST_F(TalvynSettingsTest, ASlowFrameRateLowersTheLevelStepByStepWithoutThinningTraffic) {
  settings().SetInt("detailLevel", 100);
  TalvynSettings& graphics = Open();
  RunAt(25, 3.3f);
  EXPECT_EQ(graphics.detailLevel, 70);
  RunAt(25, 10);
  // The steps of 10 run on from 70, and the last stops at 1 instead of 0.
  EXPECT_EQ(graphics.detailLevel, 1);
  EXPECT_EQ(Vehicles("Road1"), 40);
}

TEST_F(TalvynSettingsTest, OnlyHighwayScenesThinTheirTraffic) {
  Open("polygon");
  RunAt(5, 3);
  EXPECT_EQ(Vehicles("Road1"), 40);
}

struct LevelEffectCase {
  int stored_level;
  bool map_allows_fog;
  bool shadows;  // after one rise
  bool fog_hidden;
};

TEST_F(TalvynSettingsTest, ShadowsNeedALevelAboveNinetyAndFogOneAboveFifty) {
  settings().SetBool("shadows", true);
  // Each case is judged after one rise of 1. A stored 89 is therefore seen at 90, not yet enough
  // for shadows, and 90 at 91; likewise 49 still hides the fog at 50, and 50 shows it at 51 if the
  // map allows it.
  const LevelEffectCase cases[] = {
      {89, true, false, false}, {90, true, true, false},  {49, true, false, true},
      {50, true, false, false}, {50, false, false, true},
  };
  for (const LevelEffectCase& c : cases) {
    SCOPED_TRACE(c.stored_level);
    settings().SetInt("detailLevel", c.stored_level);
    TalvynSettings& graphics = Open();
    // Set after the first frame but before the first step, which is when the fog is decided.
    graphics.CAN_BE_FOG = c.map_allows_fog;
    EXPECT_EQ(sunShadows(), platform::LightShadows::kSoft);  // as the player allows them, until a step
    RunAt(60, 1.1f);
    EXPECT_EQ(graphics.detailLevel, c.stored_level + 1);
    EXPECT_EQ(graphics.shadows, c.shadows);
    EXPECT_EQ(sunShadows(), c.shadows ? platform::LightShadows::kSoft : platform::LightShadows::kNone);
    EXPECT_EQ(world.Find<Sky>("Sky")->hideFog, c.fog_hidden);
  }
}

TEST_F(TalvynSettingsTest, WithoutStoredShadowsLightsNeverCastThem) {
  // Rising from the default 200 the level is held to 100, high enough for shadows, so only the
  // missing setting can keep them off.
  Open();
  RunAt(60, 3);
  EXPECT_EQ(sunShadows(), platform::LightShadows::kNone);
}

TEST_F(TalvynSettingsTest, AdaptiveDetailCanBeSwitchedOff) {
  settings().SetBool("autodetail", false);
  TalvynSettings& graphics = Open();
  RunAt(5, 3);
  EXPECT_EQ(graphics.detailLevel, 200);
  EXPECT_EQ(Vehicles("Road1"), 40);
}

TEST_F(TalvynSettingsTest, ASmallFarClipWaitsForTheSettingsToBeApplied) {
  settings().SetInt("farclip", 80);
  TalvynSettings& graphics = Open();
  EXPECT_EQ(cam().nearClipPlane, 0.15f);
  EXPECT_EQ(cam().farClipPlane, 1000);
  // Here fov holds the far clip distance, not an angle. A stored 80 is passed over when the scene
  // opens, while the 600 below is taken at once.
  EXPECT_EQ(graphics.fov, 1000);
  graphics.UpdateSettings();
  EXPECT_EQ(cam().farClipPlane, 80);

  settings().SetInt("farclip", 600);
  EXPECT_EQ(Open().fov, 600);
}

TEST_F(TalvynSettingsTest, AppliesQualityCloudsAndTheCounter) {
  platform::NullRenderer renderer;
  InstallQualityLevel(world, renderer);
  settings().SetInt("quality", 1);
  settings().SetInt("clouds", 0);
  settings().SetInt("fps", 1);
  TalvynSettings& graphics = Open();
  graphics.UpdateSettings();
  EXPECT_EQ(renderer.quality(), 1);
  EXPECT_FALSE(world.Find<platform::MeshRenderer>("Clouds")->enabled());
  settings().SetInt("clouds", 1);
  graphics.UpdateSettings();
  EXPECT_TRUE(world.Find<platform::MeshRenderer>("Clouds")->enabled());

  ASSERT_TRUE(graphics.showFPS);
  RunAt(25, 1);
  EXPECT_EQ(graphics.meter.format, "25.00 FPS");
  EXPECT_EQ(graphics.counterColor(), CounterColor(25));
  // Still one entry after all these frames: the counter does not pile up from frame to frame.
  EXPECT_EQ(platform::UiSystem::Of(world).immediate().size(), 1u);
}

struct HandsCase {
  std::optional<int> stored;
  bool shown;  // the hands were hidden before
};

TEST_F(TalvynSettingsTest, TheDriversHandsFollowTheStoredChoiceOutsideTheGarage) {
  // The case without a value must come first, because the loop never deletes the key and a later
  // one would find its predecessor's number.
  const HandsCase cases[] = {{std::nullopt, true}, {1, true}, {0, false}, {2, false}};
  for (const HandsCase& c : cases) {
    SCOPED_TRACE(c.stored.value_or(-1));
    if (c.stored) settings().SetInt("hands", *c.stored);
    TalvynSettings& graphics = Open();
    platform::Object& hands = *world.Find<Level>("GameControl")->hands;
    hands.SetActive(false);
    graphics.UpdateSettings();
    EXPECT_EQ(hands.activeSelf(), c.shown);
  }
  // The loop leaves 2 stored, which hides the hands anywhere; without the key they would be shown
  // outside the garage, so staying hidden is the garage's doing.
  settings().DeleteKey("hands");
  TalvynSettings& garage = Open("garage");
  platform::Object& hands = *world.Find<Level>("GameControl")->hands;
  hands.SetActive(false);
  garage.UpdateSettings();
  EXPECT_FALSE(hands.activeSelf());
}

TEST_F(TalvynSettingsTest, TheReachedLevelIsCarriedToTheNextScene) {
  settings().SetInt("detailLevel", 80);
  TalvynSettings& graphics = Open();
  RunAt(25, 1.1f);
  // One step at 25 frames a second has taken 80 to 70; saving before the scene is left lets the
  // next Open start from there.
  graphics.SaveDetailLevel();
  EXPECT_EQ(Open().detailLevel, 70);
}

}  // namespace
}  // namespace talvyn
