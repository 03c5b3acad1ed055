#include "content/missions/mission_rain.h"

#include <memory>

#include "content/cars/car_looks_materials.h"
#include "content/kit/mesh/upload.h"
#include "content/kit/picture/canvas.h"
#include "platform/math/rotation.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/scene/object.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"

namespace talvyn::content {

namespace {

constexpr const char* kStreakPath = "Weather/Textures/rain_streak";
constexpr int kStreakWidth = 16, kStreakHeight = 64;  // px
// The drops: each card a streak half a metre long, falling at a heavy shower's speed from a disc over the car.
constexpr float kDropFall = 14;       // m/s
constexpr float kDropLife = 0.65f;    // s: a drop falls some 9 m, from above the car to below the road
constexpr float kDropLength = 0.55f;  // m
constexpr float kCloudRadius = 16;    // m round the car
constexpr float kDropsPerSecond = 2600;

// A thin vertical streak, brightest down its middle and fading at both ends, on clear.
std::shared_ptr<platform::Texture> StreakTexture() {
  kit::Picture streak(kStreakWidth, kStreakHeight, {255, 255, 255, 0});
  for (int y = 0; y < kStreakHeight; ++y) {
    const float v = (static_cast<float>(y) + 0.5f) / kStreakHeight;
    const float along = std::min(1.0f, 4.0f * std::min(v, 1.0f - v));
    for (int x = 0; x < kStreakWidth; ++x) {
      const float u = std::abs((static_cast<float>(x) + 0.5f) / kStreakWidth - 0.5f) * 2;  // 0 middle, 1 edge
      const float across = std::max(0.0f, 1.0f - 8.0f * u);
      streak.At(x, y) = {255, 255, 255, static_cast<std::uint8_t>(255.0f * along * across)};
    }
  }
  return kit::ToTexture(streak, {.wrap = platform::WrapMode::kClamp});
}

void BuildRain(platform::Object& root) {
  platform::World& world = root.world();
  platform::Resources& resources = world.resources();
  if (!resources.HasAsset<platform::Texture>(kStreakPath))
    resources.AddAsset<platform::Texture>(kStreakPath, StreakTexture);
  // The emitter's cone opens along its +z: turned to face straight down.
  platform::Object& drops = world.CreateObject("Drops", &root.transform());
  drops.transform().SetLocalRotation(platform::Euler(90, 0, 0));
  auto& rain = drops.AddComponent<platform::ParticleSystem>();
  rain.shape = platform::EmitterShape::kCone;
  rain.shapeRadius = kCloudRadius;
  rain.shapeAngle = 4;
  rain.startSpeed = kDropFall;
  rain.startLifetime = kDropLife;
  rain.startSize = kDropLength;
  rain.endSizeFactor = 1;
  rain.startColor = {0.8f, 0.84f, 0.9f, 0.7f};
  rain.endColor = {0.8f, 0.84f, 0.9f, 0.5f};
  rain.fadeIn = 0.1f;
  rain.gravityModifier = 0.3f;
  rain.emissionRate = kDropsPerSecond;
  rain.maxParticles = static_cast<int>(kDropsPerSecond * kDropLife * 1.2f);
  auto material = std::make_shared<platform::Material>(SharedShader(world, "particles"));
  material->SetMainTexture(resources.Load<platform::Texture>(kStreakPath));
  material->SetFloat("_SoftEdge", 0);
  rain.material = std::move(material);
}

}  // namespace

void RegisterRain(platform::World& world) { world.resources().AddTemplate(kRainTemplate, BuildRain); }

}  // namespace talvyn::content
