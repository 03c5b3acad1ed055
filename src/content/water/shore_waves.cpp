#include "content/water/shore_waves.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <memory>
#include <string>

#include "content/cars/car_looks_materials.h"
#include "content/kit/mesh/upload.h"
#include "content/kit/picture/picture.h"
#include "content/kit/picture/tiling_noise.h"
#include "content/kit/sound/filters.h"
#include "content/kit/sound/mixing.h"
#include "content/kit/sound/oscillator.h"
#include "content/sounds/sound_clips.h"
#include "platform/audio/audio_source.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "world/water/water_waves.h"

namespace talvyn::content {

namespace {

using platform::Object;

constexpr float kWaveLength = 34;     // m along the shore
constexpr float kWaveDepth = 7;       // m across, out to sea
constexpr float kRollIn = 14;         // m out to sea where a wave starts its roll
constexpr float kAboveWater = 0.03f;  // m, so the foam never sinks into the surface
constexpr float kRollSeconds = 9;
constexpr float kFoamFrames = 12;  // frames a second of the streaks
constexpr const char* kFoamPicture = "Textures/Water/foam";
constexpr const char* kWaveMesh = "Meshes/Water/wave";
constexpr const char* kHissClip = "Effects/Sounds/wave_hiss";

// Streaks of foam along the band, broken up by noise.
kit::Picture FoamPicture() {
  constexpr int kWidth = 256, kHeight = 64;
  const kit::TilingNoise noise(57);
  kit::Picture picture(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const float u = static_cast<float>(x) / kWidth, v = static_cast<float>(y) / kHeight;
      const float streak = noise.Fractal(u * 16, v * 4, 16, 4, 0.5f, 4);
      const float speck = noise.Cells(u * 48, v * 12, 48).distance;
      const float foam = glm::smoothstep(0.38f, 0.58f, streak) * (0.6f + 0.4f * glm::smoothstep(0.2f, 0.6f, speck));
      const auto level = static_cast<std::uint8_t>(std::clamp(foam * 255.0f, 0.0f, 255.0f));
      picture.At(x, y) = {level, level, level, 255};
    }
  }
  return picture;
}

// The band lies in its object's y-z plane, facing its x axis: y runs out to sea, z along the shore. Its uv: x
// along, y from the crest (0) back out to sea (1).
kit::MeshData WaveBand() {
  kit::MeshData band;
  const float half = kWaveLength / 2;
  band.AddVertex({0, 0, -half}, {1, 0, 0}, {0, 0});
  band.AddVertex({0, 0, half}, {1, 0, 0}, {1, 0});
  band.AddVertex({0, kWaveDepth, -half}, {1, 0, 0}, {0, 1});
  band.AddVertex({0, kWaveDepth, half}, {1, 0, 0}, {1, 1});
  band.AddTriangle(0, 0, 2, 3);
  band.AddTriangle(0, 0, 3, 1);
  return band;
}

// The hiss of a wave running up the sand: filtered noise, swelling and dying away.
kit::Sound Hiss() {
  constexpr float kSeconds = 1.8f;
  const int frames = static_cast<int>(kSeconds * kit::kSampleRate);
  kit::Sound hiss{kit::kSampleRate, 1, std::vector<float>(static_cast<std::size_t>(frames))};
  kit::Oscillator noise(kit::Wave::kNoise, kit::kSampleRate, 5);
  kit::LowPass soft(2400.0f, kit::kSampleRate);
  for (int n = 0; n < frames; ++n) {
    const float u = static_cast<float>(n) / frames;
    hiss.samples[static_cast<std::size_t>(n)] =
        std::sin(3.14159f * u) * std::pow(1 - u, 0.5f) * soft.Process(noise.Next(0));
  }
  kit::FadeEdges(hiss, 0.05f, 0.2f);
  kit::Normalise(hiss, 0.35f);
  return hiss;
}

template <class T, class Make>
std::shared_ptr<T> Shared(platform::World& world, const char* path, Make make) {
  if (!world.resources().HasAsset<T>(path)) world.resources().AddAsset<T>(path, make);
  return world.resources().Load<T>(path);
}

}  // namespace

void AddShoreWaves(Object& parent, std::span<const ShoreSpot> spots) {
  platform::World& world = parent.world();
  auto mesh = Shared<platform::Mesh>(world, kWaveMesh, [] { return kit::ToMesh(WaveBand(), "wave"); });
  auto foam = Shared<platform::Texture>(world, kFoamPicture, [] { return kit::ToTexture(FoamPicture()); });
  auto hiss = Shared<platform::AudioClip>(
      world, kHissClip, [] { return std::const_pointer_cast<platform::AudioClip>(ToClip(kHissClip, Hiss())); });
  auto shader = SharedShader(world, "water_wave");
  int k = 0;
  for (const ShoreSpot& spot : spots) {
    Object& wave = world.CreateObject("Wave" + std::to_string(k++), &parent.transform());
    // Its up axis out to sea, its x axis up: the band lies flat on the water.
    const glm::vec3 seaward{spot.seaward.x, 0, spot.seaward.y};
    const glm::vec3 along = glm::cross(glm::vec3(0, 1, 0), seaward);
    wave.transform().SetLocalPosition(spot.at + glm::vec3(0, kAboveWater, 0));
    wave.transform().SetLocalRotation(glm::quat_cast(glm::mat3(glm::vec3(0, 1, 0), seaward, along)));
    auto& renderer = wave.AddComponent<platform::MeshRenderer>();
    renderer.sharedMesh = mesh;
    auto material = std::make_shared<platform::Material>(shader);
    material->SetMainTexture(foam);
    renderer.SetSharedMaterial(material);
    renderer.castShadows = false;
    renderer.receiveShadows = false;
    auto& sound = wave.AddComponent<platform::AudioSource>();
    sound.clip = hiss;
    sound.spatialBlend = 1;
    sound.minDistance = 6;
    sound.maxDistance = 80;
    auto& roll = wave.AddComponent<Water5Wave>();
    roll.water = material;
    roll.distance = kRollIn;
    roll.MovingTime = kRollSeconds;
    roll.fps = kFoamFrames;
    roll.delta = 1;
    roll.Awake();  // again, now that it knows how far out it starts
  }
}

}  // namespace talvyn::content
