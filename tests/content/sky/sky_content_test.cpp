/*
 * Checks the sky's presets as data, as painted pictures and as a running scene. The preset tests
 * read the looks directly or compare the samples that the placed sky holds, while the template
 * tests instantiate the sky in a world at a chosen hour and examine its parts and its blending
 * curve. That curve is evaluated over the day as a fraction, hour / 24.
 */
#include "content/sky/sky_content.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include "content/sky/sky_dome.h"
#include "content/sky/sky_looks.h"
#include "content/sky/sky_painting.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_scene.h"
#include "world/sky/auto_fill_sky_light.h"
#include "world/sky/sky.h"

namespace talvyn::content {
namespace {

using sky::SkyList;

std::vector<SkyLook> Looks() {
  // Unreadable looks fail the test here, and the empty list then lets the caller's loop end
  // without touching a missing value.
  auto looks = ReadSkyLooks();
  EXPECT_TRUE(looks);
  return looks.value_or(std::vector<SkyLook>{});
}

// A world with the game's sky placed at the stored hour.
struct SkyScene {
  explicit SkyScene(float hour) {
    // The hour is stored before the sky is instantiated, so that it is there when the sky starts
    // up.
    world.plainSettings().SetFloat("DayTime", hour);
    RegisterSky(world);
    sky = world.Instantiate(kSkyTemplate)->GetComponent<Sky>();
  }
  platform::World world{{.clock = [] { return std::chrono::system_clock::time_point{}; }}};
  Sky* sky = nullptr;
};

TEST(SkyPresets, EveryListOffersSeveralPresetsWithNamesOfTheirOwn) {
  std::map<SkyList, int> per_list;
  std::set<std::string> names;
  for (const SkyLook& look : Looks()) {
    ++per_list[look.list];
    EXPECT_TRUE(names.insert(look.name).second) << look.name;
  }
  for (SkyList list : {SkyList::kMorning, SkyList::kDay, SkyList::kEvening, SkyList::kNight}) {
    // Indexing the map creates a zero count for a list that no look belongs to, so an absent list
    // fails as well.
    EXPECT_GE(per_list[list], 2) << static_cast<int>(list);
  }
}

TEST(SkyPresets, TheDomeMeetsTheFogInTheFogsColourAllRound) {
  constexpr int kWidth = kDomeWidth / 4, kHeight = kDomeHeight / 4;
  // Two degrees below the horizon, where the far ground fades into the fog.
  const int row = static_cast<int>((-2 - kDomeLowest) / (90 - kDomeLowest) * kHeight);
  for (const SkyLook& look : Looks()) {
    const kit::Picture dome = PaintDome(look, kWidth, kHeight);
    for (int x = 0; x < kWidth; x += 17) {
      // The comparison is exact, on 8-bit colours: even a slight difference would show as a seam
      // along the horizon.
      EXPECT_EQ(dome.At(x, row), platform::ToColor32(look.fog)) << look.name << " at column " << x;
    }
  }
}

TEST(SkyPresets, TheSunShinesFromWhereTheDomePictureShowsIt) {
  SkyScene scene(12);
  platform::Object& tool = scene.world.CreateObject("tool");
  // Copies of the samples are kept because Fill rewrites the rotations in the sky itself. Both
  // loops must visit the lists in the same order, since the index i alone pairs each old sample
  // with its new one.
  std::vector<SkySample> before;
  for (SkyList list : {SkyList::kMorning, SkyList::kDay, SkyList::kNight, SkyList::kEvening}) {
    for (const SkySample& s : scene.sky->List(list)) before.push_back(s);
  }
  tool.AddComponent<AutoFillSkyLightQFromUv>().Fill(*scene.sky);
  std::size_t i = 0;
  for (SkyList list : {SkyList::kMorning, SkyList::kDay, SkyList::kNight, SkyList::kEvening}) {
    for (const SkySample& s : scene.sky->List(list)) {
      const glm::vec3 table = before[i++].LightRotation * glm::vec3(0, 0, 1);
      const glm::vec3 tool_sun = s.LightRotation * glm::vec3(0, 0, 1);
      // Both vectors have unit length, so a dot product above cos 1° means the two directions lie
      // less than one degree apart.
      EXPECT_GT(glm::dot(table, tool_sun), std::cos(glm::radians(1.0f))) << s.TextureName;
      EXPECT_LT(table.y, 0) << s.TextureName << ": the sun shines down on the world";
    }
  }
}

TEST(SkyTemplate, StandsWithItsSunDomeAndPicturesAndLightsTheScene) {
  SkyScene scene(19.6f);
  scene.world.RunFrame(0.02f);
  Sky& sky = *scene.sky;
  ASSERT_TRUE(sky.l);
  ASSERT_TRUE(sky.light);
  EXPECT_EQ(&sky.light->object(), &sky.l->object());
  platform::Transform* dome = sky.transform().Find("sky_sphere");
  ASSERT_NE(dome, nullptr);
  EXPECT_EQ(dome->object().GetComponent<platform::MeshRenderer>()->sharedMaterial(), sky.up);
  EXPECT_NE(sky.up->GetTexture("_MainTex"), nullptr);
  EXPECT_NE(sky.up->GetTexture("_Tex"), nullptr);
  // rfind with position 0 tests for a prefix: at 19.6 h the second sample must come from the
  // evening presets.
  EXPECT_EQ(sky.sample2.TextureName.rfind("evening", 0), 0u);
  EXPECT_TRUE(platform::RenderScene::Of(scene.world).settings().fog);
  EXPECT_FALSE(sky.isNight);
}

TEST(SkyTemplate, EachPresetIsSwappedOnlyWhileItIsHidden) {
  SkyScene scene(12);
  const platform::KeyedCurve& weight = scene.sky->crvA1;  // of slot 0: the night or day preset
  struct Switch {
    float hour;
    int slot;
  };
  for (const Switch& s : {Switch{4.44f, 0}, Switch{21.12f, 0}, Switch{0.96f, 1}, Switch{18, 1}}) {
    // The two slots share one curve, slot 1 taking what slot 0 leaves. At 18 h the curve is read
    // at 0.75 and must exceed 0.99 there, so that slot 1 shows less than 0.01.
    const float shown = s.slot == 0 ? weight.Evaluate(s.hour / 24) : 1 - weight.Evaluate(s.hour / 24);
    EXPECT_LT(shown, 0.01f) << s.hour << " h";
  }
}

TEST(SkyTemplate, TheDuskLastsMinutesOfPlay) {
  SkyScene scene(12);
  // From the end of the day preset's full strength to the start of the night's.
  float dusk_hours = 0;
  for (float h = 17; h < 24; h += 0.01f) {
    if (scene.sky->crvA1.Evaluate(h / 24) < 0.99f) dusk_hours += 0.01f;
  }
  // Turns game hours into real seconds by the length of a day: if the dusk took 2 h and a day 2400
  // s, this would give 200 s, above the three minutes asked for.
  const float seconds = dusk_hours / 24 * scene.sky->DayLength;
  EXPECT_GT(seconds, 180);
}

}  // namespace
}  // namespace talvyn::content
