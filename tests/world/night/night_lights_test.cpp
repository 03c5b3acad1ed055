// Lamps, windows and light props: what lights up when night falls, how soon, and the glow of self-lit signs.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/rotation.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_scene.h"
#include "platform/render/shader.h"
#include "platform/scene/world.h"
#include "world/night/ambient_emission.h"
#include "world/night/illumination.h"
#include "world/night/light_props.h"
#include "world/night/night_switches.h"
#include "world/sky/sky_test_world.h"

namespace talvyn {
namespace {

using platform::Color;
using world_test::SkyWorld;

std::shared_ptr<platform::Material> Glass() {
  return std::make_shared<platform::Material>(platform::Shader::FromFile("lamp"));
}

// A sky that stands still at `hours` until a test moves it.
SkyWorld StillSky(float hours) {
  return SkyWorld({.storedDayTime = hours, .sky = [](Sky& s) { s.DayLength = 1e9f; }});
}

void Dusk(SkyWorld& w) { w.sky->DayTime = 21; }
void Dawn(SkyWorld& w) { w.sky->DayTime = 10; }

TEST(NightIlluminator, StartsDarkAndGlowsFromTheFirstFrameTheSkyReportsNight) {
  SkyWorld w = StillSky(22);
  w.sky->hide_update = true;  // as on a scene's first frame, the sky still reads day
  auto glass = Glass();
  glass->SetFloat("_EmissionLM", 0.7f);
  auto& lamp = w.world.CreateObject("lamp").AddComponent<NightIlluminator>();
  lamp.materials = {glass};
  auto& sign = w.world.CreateObject("sign").AddComponent<NightIlluminatorCustom>();
  sign.emission = 2.5f;
  sign.materials = {Glass()};
  w.Frame();
  EXPECT_EQ(glass->GetFloat("_EmissionLM"), 0);
  w.sky->hide_update = false;
  w.Frame();
  EXPECT_FLOAT_EQ(glass->GetFloat("_EmissionLM"), 1.3f);
  EXPECT_FLOAT_EQ(sign.materials[0]->GetFloat("_EmissionLM"), 2.5f);
  Dawn(w);
  w.Frame();
  EXPECT_EQ(glass->GetFloat("_EmissionLM"), 0);
  EXPECT_EQ(sign.materials[0]->GetFloat("_EmissionLM"), 0);
}

TEST(KorNightMeshes, KeepsItsObjectsExactlyAsLongAsTheNight) {
  SkyWorld w = StillSky(12);
  platform::Object& pool = w.world.CreateObject("pool");
  auto& meshes = w.world.CreateObject("lamps").AddComponent<KorNightMeshes>();
  meshes.nightMeshes = {pool};
  w.Frame();
  EXPECT_FALSE(pool.activeSelf());
  Dusk(w);
  w.Frame();
  EXPECT_TRUE(pool.activeSelf());
  Dawn(w);
  w.Frame();
  EXPECT_FALSE(pool.activeSelf());
}

// A lamp post with its own glass (a renderer on a shared material) and a light pool, both switched late.
struct LampPost {
  explicit LampPost(SkyWorld& w) {
    platform::Object& post = w.world.CreateObject("post");
    auto& renderer = post.AddComponent<platform::MeshRenderer>();
    renderer.SetSharedMaterial(shared);
    glass = &post.AddComponent<Illumination>();
    pool = &w.world.CreateObject("pool");
    post_switch = &post.AddComponent<nstolb>();
    post_switch->lights = {*pool};
    renderer_ = &renderer;
  }
  float Glow() const { return renderer_->sharedMaterial()->GetFloat("_EmissionLM"); }

  std::shared_ptr<platform::Material> shared = Glass();
  Illumination* glass = nullptr;
  nstolb* post_switch = nullptr;
  platform::Object* pool = nullptr;
  platform::MeshRenderer* renderer_ = nullptr;
};

TEST(StaggeredNightSwitch, LampsComeOnAtTheirOwnMomentWithin201To400FramesAndLeaveTheSharedMaterialAlone) {
  SkyWorld w = StillSky(12);
  LampPost lamp(w);
  w.Frame();
  EXPECT_EQ(lamp.Glow(), 0);
  EXPECT_FALSE(lamp.pool->activeSelf());
  const int interval = lamp.glass->checkInterval();
  EXPECT_GE(interval, 200);
  EXPECT_LT(interval, 400);
  Dusk(w);
  int frames = 0;
  while (lamp.Glow() == 0 && frames < 500) {
    w.Frame();
    ++frames;
  }
  // The counter already ran one frame by day; it checks on the frame it passes the interval.
  EXPECT_EQ(frames, interval);
  EXPECT_FLOAT_EQ(lamp.Glow(), 2);
  EXPECT_EQ(lamp.shared->GetFloat("_EmissionLM"), 0);  // other lamps of the same asset are not touched
  for (int k = 0; k < 400 && !lamp.pool->activeSelf(); ++k) w.Frame();
  EXPECT_TRUE(lamp.pool->activeSelf());
}

TEST(ForceIllumination, LightsItsOwnMaterialOnceWithoutASky) {
  platform::World world;
  platform::Object& sign = world.CreateObject("sign");
  auto shared = Glass();
  sign.AddComponent<platform::MeshRenderer>().SetSharedMaterial(shared);
  sign.AddComponent<ForceIllumination>();
  world.RunFrame(0.02f);
  EXPECT_EQ(sign.GetComponent<platform::MeshRenderer>()->sharedMaterial()->GetFloat("_EmissionLM"), 4);
  EXPECT_EQ(shared->GetFloat("_EmissionLM"), 0);
}

TEST(AmbientGlow, FollowsLightAmbientAndFogWithTheClearFormulaUpToOnePercentOfFog) {
  const Color L{1, 0.5f, 0, 1}, A{0.2f, 0.4f, 0.6f, 1}, G{0.5f, 0.5f, 0.5f, 1};
  struct Row {
    float fog;
    Color expected;
  };
  // Clear: ((L + 0.8 A) × 0.1, alpha 1). Foggy (0.5): (L × 0.5 + G × 0.005 + A × 1.2) × 0.25 on all four.
  for (const Row& row : {Row{0.01f, {0.116f, 0.082f, 0.048f, 1}}, Row{0, {0.116f, 0.082f, 0.048f, 1}},
                         Row{0.5f, {0.185625f, 0.183125f, 0, 0.42625f}}}) {
    const Color c = night::AmbientGlow(L, A, G, row.fog);
    EXPECT_NEAR(c.r, row.expected.r, 1e-5f) << row.fog;
    EXPECT_NEAR(c.g, row.expected.g, 1e-5f) << row.fog;
    EXPECT_NEAR(c.a, row.expected.a, 1e-5f) << row.fog;
  }
  // The custom glow is thinned by fog only with a sky, and only above one per cent.
  const Color custom = night::AmbientGlowCustom(A, 0.5f, true);
  EXPECT_NEAR(custom.b, 0.6f * 0.5f * 1.5f, 1e-5f);
  EXPECT_NEAR(custom.a, 0.75f, 1e-5f);
  EXPECT_EQ(night::AmbientGlowCustom(A, 0.01f, true), A * 1.5f);
  EXPECT_EQ(night::AmbientGlowCustom(A, 0.5f, false), A * 1.5f);
  const Color simple = night::AmbientGlowSimple(L, A);
  EXPECT_NEAR(simple.g, (0.5f + 0.48f) * 0.2f, 1e-5f);
  EXPECT_EQ(simple.a, 1);
}

TEST(AmbientEmission, WritesTheGlowEveryFrameWhileThereIsASkyAndFallsBackWithout) {
  SkyWorld w = StillSky(12);
  w.sky->Fogginess = 0;
  auto sign = Glass();
  auto& glow = w.world.CreateObject("sign").AddComponent<AmbientEmission>();
  glow.mats = {sign};
  w.Frame();
  w.Frame();
  platform::RenderSettings& scene = platform::RenderScene::Of(w.world).settings();
  const Color sun = w.world.Find<platform::Light>("Sunlight")->color;
  EXPECT_EQ(sign->GetColor("_Emission"), night::AmbientGlow(sun, scene.ambientLight, scene.fogColor, 0));

  platform::World bare;
  auto lamp = Glass();
  auto& custom = bare.CreateObject("sign").AddComponent<AmbientEmissionCustom>();
  custom.mats = {lamp};
  platform::RenderScene::Of(bare).settings().ambientLight = {0.2f, 0.2f, 0.2f, 1};
  bare.RunFrame(0.02f);
  EXPECT_FALSE(custom.use_sky);
  EXPECT_NEAR(lamp->GetColor("_Emission").r, 0.3f, 1e-6f);
}

TEST(LightProps, FlickerStaysWithinItsBandAndTintsNeverDarken) {
  platform::World world;
  platform::Object& fire = world.CreateObject("fire");
  auto& light = fire.AddComponent<platform::Light>();
  light.type = platform::LightType::kPoint;
  light.intensity = 2;
  auto& flicker = fire.AddComponent<LightFlicker>();
  auto neon = Glass();
  neon->SetColor("_TintColor", {0.3f, 0.1f, 0.8f, 0.5f});
  auto& flickering = fire.AddComponent<KorFlickering>();
  flickering.flickeringMaterials = {neon};
  bool wavered = false;
  for (int k = 0; k < 200; ++k) {
    world.RunFrame(0.05f);
    EXPECT_GE(light.intensity, 1.5f);
    EXPECT_LE(light.intensity, 2);
    wavered = wavered || light.intensity < 1.99f;
    const Color tint = neon->GetColor("_TintColor");
    EXPECT_GE(tint.r, 0.3f);
    EXPECT_LE(tint.r, 0.5f + 1e-6f);
    EXPECT_GE(tint.b, 0.8f);
    EXPECT_EQ(tint.a, 1);
  }
  EXPECT_TRUE(wavered);
  EXPECT_EQ(flicker.baseIntensity, 2);
}

TEST(Migalka, TurnsThreeHundredDegreesASecondAboutItsOwnUp) {
  platform::World world;
  platform::Object& beacon = world.CreateObject("beacon");
  beacon.transform().SetEulerAngles({0, 0, 90});  // lying on its side: its own up is the world's -x
  beacon.AddComponent<Migalka>();
  world.RunFrame(0.1f);
  // Its own up lies along the world's x, so its nose turns in the upright plane, not about the world's vertical.
  const glm::vec3 forward = beacon.transform().forward();
  EXPECT_NEAR(forward.x, 0, 1e-4f);
  EXPECT_NEAR(std::abs(forward.y), 0.5f, 1e-3f);
  EXPECT_NEAR(forward.z, 0.866f, 1e-3f);
}

}  // namespace
}  // namespace talvyn
