// The effects that every car's wheels call up: tyre smoke and the skid marks' layer.

#include "content/cars/car_looks.h"
#include "content/cars/car_looks_materials.h"
#include "content/kit/mesh/upload.h"
#include "content/kit/picture/canvas.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/world.h"
#include "vehicle/effects/skidmarks.h"

namespace talvyn::content {
namespace {

constexpr int kTreadSize = 64;  // px a side
constexpr int kTreadGrooves = 5;

// A tyre's print across the mark (u) with grooves along it and soft edges; white, the marks' own colour is
// black.
std::shared_ptr<platform::Texture> TreadTexture(platform::World& world) {
  constexpr const char* kPath = "CarLooks/Textures/tread";
  platform::Resources& resources = world.resources();
  if (!resources.HasAsset<platform::Texture>(kPath)) {
    resources.AddAsset<platform::Texture>(kPath, [] {
      kit::Picture tread(kTreadSize, kTreadSize, {255, 255, 255, 0});
      for (int x = 0; x < kTreadSize; ++x) {
        const float u = (static_cast<float>(x) + 0.5f) / kTreadSize;
        const float edge = std::min(1.0f, 6.0f * std::min(u, 1.0f - u));
        const float groove = 0.75f + 0.25f * std::cos(2.0f * 3.14159265f * kTreadGrooves * u);
        const auto alpha = static_cast<std::uint8_t>(255.0f * edge * groove);
        for (int y = 0; y < kTreadSize; ++y) tread.At(x, y) = {255, 255, 255, alpha};
      }
      return kit::ToTexture(tread, {.wrap = platform::WrapMode::kClamp});
    });
  }
  return resources.Load<platform::Texture>(kPath);
}

void BuildTireSmoke(platform::Object& root) {
  auto& smoke = root.AddComponent<platform::ParticleSystem>();
  // The wheel sends out each puff itself while it slides; the system only carries them.
  smoke.playOnAwake = false;
  smoke.looping = false;
  smoke.emissionRate = 0;
  smoke.startLifetime = 2.2f;
  smoke.startSpeed = 0.6f;
  smoke.startSize = 0.55f;
  smoke.endSizeFactor = 4.0f;
  smoke.startColor = {0.86f, 0.86f, 0.88f, 0.42f};
  smoke.endColor = {0.92f, 0.92f, 0.94f, 0.0f};
  smoke.gravityModifier = -0.015f;  // warm smoke rises a little
  smoke.shape = platform::EmitterShape::kSphere;
  smoke.shapeRadius = 0.25f;
  smoke.maxParticles = 300;
  smoke.material = std::make_shared<platform::Material>(SharedShader(root.world(), "particles"));
}

void BuildSkidmarks(platform::Object& root) {
  auto& renderer = root.AddComponent<platform::MeshRenderer>();
  auto material = std::make_shared<platform::Material>(SharedShader(root.world(), "decal"));
  material->SetColor({1, 1, 1, 0.8f});  // the sections' own colour (black, by how hard the tyre slid) shows
  material->SetMainTexture(TreadTexture(root.world()));
  renderer.SetSharedMaterial(std::move(material));
  renderer.castShadows = false;
  renderer.receiveShadows = false;
  root.AddComponent<Skidmarks>();
}

}  // namespace

void RegisterCarEffects(platform::World& world) {
  world.resources().AddTemplate(kTireSmokeTemplate, BuildTireSmoke);
  world.resources().AddTemplate(kSkidmarksTemplate, BuildSkidmarks);
}

}  // namespace talvyn::content
