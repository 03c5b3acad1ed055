// The plain self-lit glow that follows a hall's own lamp rather than the sky, on a small fixture.
#include <gtest/gtest.h>

#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/render_scene.h"
#include "platform/render/shader.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "world/night/ambient_emission.h"

namespace talvyn {
namespace {

TEST(AmbientEmissionSimple, GlowsByTheLampCalledLightAndTheAmbientEveryFrameWithoutASky) {
  platform::World world;
  auto& lamp = world.CreateObject("Light").AddComponent<platform::Light>();
  lamp.color = {1, 0.5f, 0, 1};
  platform::RenderScene::Of(world).settings().ambientLight = {0.5f, 0.5f, 0.5f, 1};
  auto sign = std::make_shared<platform::Material>(platform::Shader::FromFile("lamp"));
  auto& glow = world.CreateObject("sign").AddComponent<AmbientEmissionSimple>();
  glow.mats = {sign};
  world.RunFrame(0.02f);
  // ((L + 1.2 A) × 0.2, alpha 1).
  const platform::Color lit = sign->GetColor("_Emission");
  EXPECT_NEAR(lit.r, 0.32f, 1e-5f);
  EXPECT_NEAR(lit.g, 0.22f, 1e-5f);
  EXPECT_NEAR(lit.b, 0.12f, 1e-5f);
  EXPECT_EQ(lit.a, 1);
  lamp.color = {0, 0, 0, 1};  // the lamp switched off
  world.RunFrame(0.02f);
  EXPECT_NEAR(sign->GetColor("_Emission").r, 0.12f, 1e-5f);
}

}  // namespace
}  // namespace talvyn
