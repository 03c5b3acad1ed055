// A car's reflections: the scene's cubemaps by name, the tint that follows the sun and the ambient light,
// the cubemap mirror when the live one is off, and the paint materials swapped in later.

#include "world/reflection/reflection_materials.h"

#include <gtest/gtest.h>

#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_scene.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"
#include "platform/storage/settings_store.h"

namespace talvyn {
namespace {

std::shared_ptr<platform::Material> Shiny() {
  return std::make_shared<platform::Material>(platform::Shader::FromFile("paint"));
}

std::shared_ptr<platform::Texture> Cube() {
  return std::make_shared<platform::Texture>(4, 4, platform::TextureOptions{.mipmaps = false, .cube = true});
}

// The scene "polygon" with a sun, its two cubemaps and the cubemap mirror's material, and a car in it.
struct Polygon {
  explicit Polygon(int stored_mirror = 0) {
    world.settings().SetInt("mirror", stored_mirror);
    for (const char* name : {"Cubemaps/polygon", "Cubemaps/polygon_low", "Cubemaps/garage_duo"}) {
      world.resources().AddAsset<platform::Texture>(name, [] { return Cube(); });
    }
    world.resources().AddAsset<platform::Material>("Materials/cubemap", [] { return Shiny(); });
    world.resources().AddScene("polygon", [this](platform::World& scene) {
      platform::Object& sun = scene.CreateObject("Sunlight");
      light = &sun.AddComponent<platform::Light>();
      platform::Object& car = scene.CreateObject("car");
      platform::Object& glass = scene.CreateObject("mirror", &car.transform());
      mirror = &glass.AddComponent<platform::MeshRenderer>();
      mirror->SetSharedMaterial(own_mirror);
      reflections = &car.AddComponent<ReflectionMaterials>();
      reflections->materials = {{paint, {1, 1, 1, 1}}};
      reflections->smoothMaterials = {{satin, {2, 2, 2, 1}}};
      reflections->duoMaterials = {{duo, {1, 1, 1, 1}}};
      reflections->mirror = *mirror;
    });
    world.LoadScene("polygon");
    world.RunFrame(0.02f);  // loads the scene
    world.RunFrame(0.02f);  // starts its components
  }
  void Light(platform::Color sun, platform::Color ambient) {
    light->color = sun;
    platform::RenderScene::Of(world).settings().ambientLight = ambient;
    world.RunFrame(0.02f);
  }

  platform::World world;
  std::shared_ptr<platform::Material> paint = Shiny(), satin = Shiny(), duo = Shiny(), own_mirror = Shiny();
  platform::Light* light = nullptr;
  platform::MeshRenderer* mirror = nullptr;
  ReflectionMaterials* reflections = nullptr;
};

TEST(ReflectionMaterials, TakesTheCubemapsNamedAfterTheSceneAndShowsOneInTheMirror) {
  Polygon p;
  ASSERT_NE(p.reflections, nullptr);
  auto& resources = p.world.resources();
  EXPECT_EQ(p.paint->GetTexture("_Cube"), resources.Load<platform::Texture>("Cubemaps/polygon"));
  EXPECT_EQ(p.satin->GetTexture("_Cube"), resources.Load<platform::Texture>("Cubemaps/polygon_low"));
  EXPECT_EQ(p.duo->GetTexture("_Cube"), resources.Load<platform::Texture>("Cubemaps/garage_duo"));
  EXPECT_TRUE(p.reflections->simple_mirror);
  ASSERT_NE(p.reflections->mirrorMaterial(), nullptr);
  EXPECT_EQ(p.mirror->sharedMaterial(), p.reflections->mirrorMaterial());
  EXPECT_EQ(p.reflections->mirrorMaterial()->GetTexture("_Cube"), p.paint->GetTexture("_Cube"));
  // The mirror's material is the car's own: the shared one keeps no cubemap of this scene.
  EXPECT_NE(resources.Load<platform::Material>("Materials/cubemap"), p.reflections->mirrorMaterial());
}

TEST(ReflectionMaterials, TintsByHalfTheSunAndHalfTheAmbientTimesTheMaterialsOwnColour) {
  Polygon p;
  p.Light(platform::kBlack, {0.2f, 0.2f, 0.2f, 1});  // a night
  EXPECT_EQ(p.paint->GetColor("_ReflectColor"), (platform::Color{0.1f, 0.1f, 0.1f, 1}));
  EXPECT_EQ(p.satin->GetColor("_ReflectColor"), (platform::Color{0.2f, 0.2f, 0.2f, 1}));
  EXPECT_EQ(p.reflections->mirrorMaterial()->GetColor("_ReflectColor"), (platform::Color{0.1f, 0.1f, 0.1f, 1}));
  p.Light({1, 0.8f, 0.6f, 1}, {0.4f, 0.4f, 0.4f, 1});  // a warm afternoon
  const platform::Color day = p.paint->GetColor("_ReflectColor");
  EXPECT_NEAR(day.r, 0.7f, 1e-6f);
  EXPECT_NEAR(day.b, 0.5f, 1e-6f);
  EXPECT_EQ(day.a, 1);
  EXPECT_EQ(p.duo->GetColor("_ReflectColor"), platform::kWhite);  // the duo coat keeps its own
}

TEST(ReflectionMaterials, WithTheLiveMirrorTheMirrorKeepsItsMaterialAndNoTint) {
  Polygon p(1);
  p.Light(platform::kBlack, {0.2f, 0.2f, 0.2f, 1});
  EXPECT_FALSE(p.reflections->simple_mirror);
  EXPECT_EQ(p.mirror->sharedMaterial(), p.own_mirror);
  EXPECT_EQ(p.own_mirror->GetColor("_ReflectColor"), platform::kWhite);
}

TEST(ReflectionMaterials, TintsPaintSwappedInLaterAndLetsGoOfPaintNobodyUses) {
  Polygon p;
  p.reflections->followedReflectionColor = {2, 2, 2, 1};
  auto first = Shiny();
  p.reflections->Follow(first);
  auto second = Shiny();
  p.reflections->Follow(second);
  p.reflections->Follow(second);
  EXPECT_EQ(p.reflections->materials.size(), 3u);  // the template's paint and the two swapped in
  first.reset();
  p.reflections->Follow(Shiny());  // held by the list alone, and let go at the next swap
  p.reflections->Follow(second);
  EXPECT_EQ(p.reflections->materials.size(), 2u);
  p.Light(platform::kBlack, {0.2f, 0.2f, 0.2f, 1});
  EXPECT_EQ(second->GetColor("_ReflectColor"), (platform::Color{0.2f, 0.2f, 0.2f, 1}));
}

}  // namespace
}  // namespace talvyn
