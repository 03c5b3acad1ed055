/*
 * Drives the sky through whole frames and reads back its clock, its two preset slots and the
 * render settings. Slot 0 (sample1) holds a day or night preset and slot 1 (sample2) a morning or
 * evening one; passing a switching hour draws a new preset into one of them. A curve gives slot
 * 0's weight a1, slot 1 gets a2 = 1 - a1, and light, fog, ambient and sun are blended by that.
 * Fields changed in the sky hook are there from the start, while those changed afterwards count
 * from the next frame.
 */
#include "world/sky/sky.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>

#include "platform/math/rotation.h"
#include "platform/render/light.h"
#include "platform/render/render_scene.h"
#include "platform/render/texture.h"
#include "support/logged_errors.h"
#include "world/sky/sky_test_world.h"

namespace {

using platform::Color;
using talvyn::Sky;
using world_test::Preset;
using world_test::SkySetUp;
using world_test::SkyWorld;

// Returns the live settings by reference, so a reference kept across frames shows the newest
// values. Copy them to compare before and after.
platform::RenderSettings& Settings(SkyWorld& w) { return platform::RenderScene::Of(w.world).settings(); }

// A flat curve: slot 0 always weighs `a1`.
platform::KeyedCurve Flat(float a1) { return platform::KeyedCurve({{0, a1, 0, 0}}); }

TEST(SkyClock, RunsAtTheDayLengthAndRestartsFromZeroAfterMidnight) {
  SkyWorld w({.storedDayTime = 12, .sky = [](Sky& s) { s.DayLength = 240; }});
  w.Frame(0.1f);
  EXPECT_FLOAT_EQ(w.sky->DayTime, 12.01f);  // 24 h in 240 s: 0.1 s is 0.01 h

  w.sky->DayTime = 23.995f;
  w.Frame(0.1f);
  EXPECT_EQ(w.sky->DayTime, 0);  // not the 0.005 h of overshoot
}

// The second world stores the hour as an integer, so the sky must accept that type as well as a
// float.
TEST(SkyClock, StartsAtSixInTheEveningWhenNothingIsStoredAndReadsWholeHoursToo) {
  SkyWorld w;
  EXPECT_FLOAT_EQ(w.sky->DayTime, 18);
  SkyWorld seven({.scene = [](platform::World& world) { world.plainSettings().SetInt("DayTime", 7); }});
  EXPECT_FLOAT_EQ(seven.sky->DayTime, 7);
}

TEST(SkyClock, NightIsStrictlyOutsideTheDayHours) {
  struct Case {
    float hours;
    bool night;
  };
  for (const Case& c :
       {Case{8.5f, true}, Case{9, false}, Case{14, false}, Case{20, false}, Case{20.5f, true}, Case{0, true}}) {
    // At this length a frame adds less than 1e-8 h, which a float near 20 cannot hold. With a
    // running clock the 20 h case would slip past the limit and turn into night.
    SkyWorld w({.storedDayTime = c.hours, .sky = [](Sky& s) { s.DayLength = 1e9f; }});  // the clock stands
    w.Frame();
    EXPECT_EQ(w.sky->isNight, c.night) << c.hours << " h";
  }
}

// The first frame treats the switching hours below the stored time as crossed, which fills a slot
// that waking left empty. At 3 h, for example, slot 1 wakes empty and has a morning by the end of
// the frame.
TEST(SkySlots, TheFirstFrameFillsTheSlotsForTheStoredTime) {
  struct Case {
    std::optional<float> stored;
    const char* initial0;  // slot 0's picture after waking ("" none)
    const char* initial1;
    const char* after0;  // after the first frame
    const char* after1;
  };
  const Case cases[] = {
      {std::nullopt, "day", "evening", "day", "evening"},
      {0.5f, "night", "evening", "night", "evening"},  // no switching hour lies below 0.5 h
      {9, "", "morning", "day", "morning"},            // 4.44 h counts as crossed
      {19, "day", "evening", "day", "evening"},        // slot 1 draws a morning, then an evening
      {3, "night", "", "night", "morning"},
  };
  for (const Case& c : cases) {
    SkyWorld w({.storedDayTime = c.stored});
    SCOPED_TRACE(c.stored.value_or(-1));
    // These two are read before a frame runs, so they show what waking alone has chosen.
    EXPECT_EQ(w.sky->sample1.TextureName, c.initial0);
    EXPECT_EQ(w.sky->sample2.TextureName, c.initial1);
    w.Frame();
    EXPECT_EQ(w.sky->sample1.TextureName, c.after0);
    EXPECT_EQ(w.sky->sample2.TextureName, c.after1);
  }
}

// At 19 h slot 1 draws a morning preset and then an evening one on the first frame: the dome shows the
// evening's picture, and the morning's, never shown, is never painted.
TEST(SkySlots, ASlotDrawnTwiceInOneFrameShowsAndPaintsOnlyTheLaterPreset) {
  std::mutex mutex;  // pictures are painted on worker threads
  std::vector<std::string> painted;
  SkyWorld w({.storedDayTime = 19, .scene = [&](platform::World& world) {
                for (const char* name : {"morning", "day", "evening", "night"}) {
                  // The name is captured by value because the builder may run after the loop
                  // variable is gone. The mutex and the list are captured by reference and outlive
                  // the world, being declared before it.
                  world.resources().AddAsset<platform::Texture>(std::string("Textures/Sky/") + name, [&, name] {
                    std::lock_guard lock(mutex);
                    painted.emplace_back(name);
                    return std::make_shared<platform::Texture>(1, 1);
                  });
                }
              }});
  w.Frame();
  // The up material shows slot 1 in _Tex and slot 0 in _MainTex.
  EXPECT_EQ(w.sky->up->GetTexture("_Tex"), w.world.resources().Load<platform::Texture>("Textures/Sky/evening"));
  EXPECT_EQ(w.sky->up->GetTexture("_MainTex"), w.world.resources().Load<platform::Texture>("Textures/Sky/day"));
  EXPECT_EQ(std::count(painted.begin(), painted.end(), "morning"), 0);
}

// At 17.99 h the sky wakes with the day and the evening; its first frame crosses the morning's hour and the
// day's, so the evening's pictures, which no slot shows now, are let go, and the day's stay as they are.
TEST(SkySlots, APresetThatNoSlotShowsAnyMoreLetsItsPicturesGo) {
  int paints = 0;
  SkyWorld w({.storedDayTime = 17.99f, .scene = [&](platform::World& world) {
                for (const char* name : {"morning", "day", "evening", "night"}) {
                  world.resources().AddAsset<platform::Texture>(std::string("Textures/Sky/") + name, [&paints] {
                    ++paints;
                    return std::make_shared<platform::Texture>(1, 1);
                  });
                }
              }});
  // A weak pointer watches the evening picture without keeping it alive, as a shared one would.
  // The day's is held on purpose, so that the later comparison is with the very same object.
  std::weak_ptr<platform::Texture> evening = w.sky->up->GetTexture("_Tex");
  std::shared_ptr<platform::Texture> day = w.sky->up->GetTexture("_MainTex");
  ASSERT_FALSE(evening.expired());
  w.Frame();
  EXPECT_EQ(w.sky->sample2.TextureName, "morning");
  EXPECT_TRUE(evening.expired());
  EXPECT_EQ(w.sky->up->GetTexture("_MainTex"), day);
  const int before = paints;
  // Loading the evening again has to run its builder once more, which shows that the resources
  // kept no copy either.
  w.world.resources().Load<platform::Texture>("Textures/Sky/evening");
  EXPECT_EQ(paints, before + 1);
}

// The evening list is swapped after each step, so the name in slot 1 tells whether a draw took
// place and from which list. Each replacement holds one preset, which leaves the draw no choice.
TEST(SkySlots, EachSwitchingHourRefillsItsSlotOnce) {
  SkyWorld w({.storedDayTime = 17.99f, .sky = [](Sky& s) {
                s.DayLength = 24 * 3600;  // one game hour per real hour
                s.samples_evening = {Preset("dusk", 0.3f), Preset("sunset", 0.5f)};
              }});
  w.Frame();  // the first frame counts every hour below 17.99 h as crossed
  w.sky->samples_evening = {Preset("late", 0.2f)};
  w.sky->DayTime = 17.999f;
  // A third of a second adds about 0.00009 h, giving 17.99909 h. Counted in full, 40 s would add
  // 0.011 h and cross 18 h.
  w.Frame(40);  // a long frame counts as a third of a second: still before 18 h
  EXPECT_NE(w.sky->sample2.TextureName, "late");
  w.sky->DayTime = 17.99999f;
  // 0.1 s adds about 0.00003 h, just enough to carry 17.99999 h over 18 h.
  w.Frame(0.1f);
  EXPECT_EQ(w.sky->sample2.TextureName, "late");
  w.sky->samples_evening = {Preset("later", 0.2f)};
  w.Frame(0.1f);
  EXPECT_EQ(w.sky->sample2.TextureName, "late");
}

// The weight of slot 1 is 1 - 0.25 = 0.75, so grey is 1 - 0.8 * 0.75 = 0.4. The same factor has to
// reach the render settings, the sun's light and the horizon, while the materials receive the raw
// weights.
TEST(SkyBlend, BlendsLightFogAmbientAndTheSunByTheSecondSlotsWeight) {
  const glm::quat high = platform::Euler(80, 0, 0), low = platform::Euler(10, 90, 0);
  SkyWorld w({.storedDayTime = 12, .sky = [&](Sky& s) {
                s.crvA1 = Flat(0.25f);
                s.samples_day = {Preset("day", 1, 0.2f, high)};
                s.samples_morning = {Preset("morning", 0.2f, 0.6f, low)};
              }});
  w.Frame();
  const platform::RenderSettings& settings = Settings(w);
  const float t = 0.75f;
  const float grey = 1 + (0.2f - 1) * t;
  EXPECT_FLOAT_EQ(w.sky->a2, t);
  EXPECT_FLOAT_EQ(settings.ambientLight.r, grey);
  EXPECT_FLOAT_EQ(settings.shadowColor.g, grey);
  EXPECT_FLOAT_EQ(settings.fogColor.b, grey);
  EXPECT_FLOAT_EQ(w.sky->l->color.r, grey);
  EXPECT_FLOAT_EQ(w.sky->down->color().r, grey);
  EXPECT_FLOAT_EQ(w.sky->up->GetFloat("_a1"), 0.25f);
  EXPECT_FLOAT_EQ(w.reflection->GetFloat("_a2"), t);

  const float density = 0.2f + (0.6f - 0.2f) * t;
  EXPECT_TRUE(settings.fog);
  EXPECT_EQ(settings.fogMode, platform::FogMode::kLinear);
  EXPECT_FLOAT_EQ(settings.fogStartDistance, 20);
  // The density is 0.2 + 0.4 * 0.75 = 0.5, so fog ends at 1000 - 450 = 550. Denser presets pull
  // the end closer.
  EXPECT_FLOAT_EQ(settings.fogEndDistance, 900 + 100 - 900 * density);

  const glm::quat sun = w.sky->light->localRotation();
  // The dot product of two unit quaternions is 1 when they are the same rotation.
  EXPECT_NEAR(glm::dot(sun, platform::Nlerp(high, low, t)), 1, 1e-5f);
}

// The weight is 1 - (-0.5) = 1.5 and reaches the material unclamped. The colour blend stops at 1
// and gives 0.2, where 1.5 would give 1 - 0.8 * 1.5 = -0.2.
TEST(SkyBlend, AWeightBeyondOneBlendsNoFurtherThanTheSecondPreset) {
  SkyWorld w({.storedDayTime = 12, .sky = [](Sky& s) {
                s.crvA1 = Flat(-0.5f);  // the curve is not clamped
                s.samples_morning = {Preset("morning", 0.2f)};
              }});
  w.Frame();
  EXPECT_FLOAT_EQ(w.sky->up->GetFloat("_a2"), 1.5f);
  EXPECT_FLOAT_EQ(Settings(w).ambientLight.r, 0.2f);
}

// A depth scale of 0.5 halves the size of 900 to 450, and the fog then ends at 550 - 180 = 370. A
// curve of 1 leaves slot 1 without weight, so the day preset alone sets the density.
TEST(SkyBlend, TheSkysDepthScaleSetsTheFogsReach) {
  SkyWorld w({.storedDayTime = 12, .sky = [](Sky& s) {
                s.crvA1 = Flat(1);
                s.transform().SetLocalScale({1, 1, 0.5f});
                s.samples_day = {Preset("day", 1, 0.4f)};
              }});
  w.Frame();
  EXPECT_FLOAT_EQ(w.sky->sky_size, 450);
  EXPECT_FLOAT_EQ(Settings(w).fogEndDistance, 450 + 100 - 450 * 0.4f);
}

TEST(SkyFog, ShowsOnlyAboveTheThresholdAndNotWhileHidden) {
  struct Case {
    float fogginess;
    bool hidden;
    bool fog;
  };
  for (const Case& c : {Case{0.01f, false, false}, Case{0.02f, false, true}, Case{0.5f, true, false}}) {
    SkyWorld w({.storedDayTime = 12, .sky = [&](Sky& s) {
                  s.crvA1 = Flat(1);
                  s.samples_day = {Preset("day", 1, c.fogginess)};
                }});
    // Fog starts switched on, so the cases that expect none prove that the frame turns it off.
    Settings(w).fog = true;
    w.sky->SetHideFog(c.hidden);
    w.Frame();
    EXPECT_EQ(Settings(w).fog, c.fog) << c.fogginess << (c.hidden ? " hidden" : "");
  }
}

TEST(SkyModes, UnderWaterKeepsFogAmbientAndShadowWhileTheHorizonGoesOn) {
  SkyWorld w({.storedDayTime = 12, .sky = [](Sky& s) { s.crvA1 = Flat(1); }});
  w.Frame();
  // This has to be a copy: a reference would follow the next frame and compare the settings with
  // themselves.
  const platform::RenderSettings before = Settings(w);
  w.sky->SetUnderWater(true);
  w.sky->samples_day = {Preset("deep", 0.3f, 0.9f)};
  // The clock and its last reading move back together, so the next check for crossed hours starts
  // at 4.4 h and finds 4.44 h ahead.
  w.sky->DayTime = 4.4f;
  w.sky->DayTimeLast = 4.4f;
  w.Frame(1);  // 4.44 h passes: slot 0 draws "deep"
  // Without the new preset in the slot the comparisons below would hold trivially, so the test
  // stops here if the draw did not happen.
  ASSERT_EQ(w.sky->sample1.TextureName, "deep");
  const platform::RenderSettings& after = Settings(w);
  EXPECT_EQ(after.ambientLight, before.ambientLight);
  EXPECT_EQ(after.shadowColor, before.shadowColor);
  EXPECT_EQ(after.fogColor, before.fogColor);
  EXPECT_EQ(after.fogEndDistance, before.fogEndDistance);
  EXPECT_FLOAT_EQ(w.sky->down->color().r, 0.3f);
}

// The constant replaces the blend outright, whatever the presets in the slots say.
TEST(SkyModes, HiddenAmbientIsConstantWithBlackShadows) {
  SkyWorld w({.storedDayTime = 12, .sky = [](Sky& s) {
                s.hide_ambient = true;
                s.ConstantAmbient = {0.7f, 0.6f, 0.5f, 1};
              }});
  w.Frame();
  EXPECT_EQ(Settings(w).ambientLight, (Color{0.7f, 0.6f, 0.5f, 1}));
  EXPECT_EQ(Settings(w).shadowColor, platform::kBlack);
}

TEST(SkyEmission, FollowsDayAndNightAndSkipsMaterialsThatAreGone) {
  SkyWorld day({.storedDayTime = 12});
  day.glow->SetFloat("_EmissionLM", 5);
  day.Frame();
  EXPECT_EQ(day.glow->GetFloat("_EmissionLM"), 0);

  SkyWorld night({.storedDayTime = 23, .sky = [](Sky& s) { s.DayLength = 1e9f; }});
  auto gone = std::make_shared<platform::Material>(night.glow->shader());
  night.sky->m_LM_materials.push_back(gone);
  // The test lets go of its own pointer while the entry stays in the list. The frame must get past
  // that entry and still set the glow to 1.
  gone.reset();
  night.Frame();
  EXPECT_EQ(night.glow->GetFloat("_EmissionLM"), 1);
  EXPECT_TRUE(night.sky->SetNight);
}

// Emptying the list leaves the change between night and day as what writes the glow. At 22 h the
// odd value 0.3 survives the first frame, and the jump to noon then sets it to 0.
TEST(SkyEmission, NightLightsKeepTheirValueUntilTheNightFlagChanges) {
  SkyWorld w({.storedDayTime = 22, .sky = [](Sky& s) { s.m_LM_materials.clear(); }});
  w.glow->SetFloat("_EmissionLM", 0.3f);
  w.Frame();
  EXPECT_FLOAT_EQ(w.glow->GetFloat("_EmissionLM"), 0.3f);  // the scene starts at night as it comes
  w.sky->DayTime = 12;
  w.Frame();
  EXPECT_EQ(w.glow->GetFloat("_EmissionLM"), 0);
}

// Waking at noon draws from the empty day list and logs one error. Taking it clears the log, so
// the second count belongs to the frame alone. The failed draw does not stop slot 1 from getting
// its morning.
TEST(SkyPresets, AnEmptyListIsASetUpError) {
  SkyWorld w({.storedDayTime = 12, .sky = [](Sky& s) { s.samples_day.clear(); }});
  EXPECT_EQ(test_support::CurrentErrors().Take().size(), 1u);
  w.Frame();  // 4.44 h lies below noon: the day slot draws again
  EXPECT_EQ(test_support::CurrentErrors().Take().size(), 1u);
  EXPECT_EQ(w.sky->sample2.TextureName, "morning");
}

// The lists are searched in a fixed order and the first with a match decides, but within that list
// the last match wins: 0.7, not 0.5. A name found nowhere gives black.
TEST(SkyPresets, HorizonColourComesFromTheFirstListThatHoldsTheName) {
  SkyWorld w;
  w.sky->samples_night = {Preset("shared", 0.1f)};
  w.sky->samples_morning = {Preset("shared", 0.5f), Preset("shared", 0.7f)};
  w.sky->samples_day = {Preset("day", 1)};
  EXPECT_FLOAT_EQ(w.sky->GetHorizonColor("shared").r, 0.1f);  // night comes before morning
  w.sky->samples_night.clear();
  EXPECT_FLOAT_EQ(w.sky->GetHorizonColor("shared").r, 0.7f);  // the last of the list
  EXPECT_EQ(w.sky->GetHorizonColor("nowhere"), platform::kBlack);
}

// The position is taken over during a frame, whereas SetNorth turns the sky at once, with no frame
// in between.
TEST(SkyFollow, StaysOnTheCameraAndTurnsOnlyWhenAskedTo) {
  SkyWorld w;
  w.Frame();
  EXPECT_EQ(w.sky->transform().position(), w.camera->transform().position());
  w.sky->SetNorth({1, 0, 0});
  EXPECT_NEAR(w.sky->transform().forward().x, 1, 1e-6f);
}

// The exact comparison works because the clock is not advanced at all; even a tiny step would
// show.
TEST(SkyFollow, HideUpdateStopsTheFrame) {
  SkyWorld w({.storedDayTime = 12, .sky = [](Sky& s) { s.hide_update = true; }});
  w.Frame(1);
  EXPECT_EQ(w.sky->DayTime, 12);
}

// The world has two stores. The hour must land in the plain one and leave no key in the other.
TEST(SkyStore, SaveDayTimeWritesThePlainStore) {
  SkyWorld w({.storedDayTime = 7});
  w.sky->DayTime = 13.5f;
  w.sky->SaveDayTime();
  EXPECT_EQ(w.world.plainSettings().GetFloat("DayTime"), 13.5f);
  EXPECT_FALSE(w.world.settings().HasKey("DayTime"));
}

}  // namespace
