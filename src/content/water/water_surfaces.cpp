#include "content/water/water_surfaces.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/cars/car_looks_materials.h"
#include "content/game/layers.h"
#include "content/kit/mesh/upload.h"
#include "content/kit/picture/picture.h"
#include "content/kit/picture/tiling_noise.h"
#include "core/graphics/quality_level.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "world/water/water_volumes.h"
#include "world/water/water_waves.h"

namespace talvyn::content {

namespace {

using platform::Object;

constexpr const char* kRipplesPicture = "Textures/Water/ripples";
constexpr int kRipplesSize = 256;         // px
constexpr int kRipplesPeriod = 8;         // noise cells across the picture
constexpr float kRippleSteepness = 1.2f;  // how sharply the ripples tilt the normal
constexpr int kReflectionPicture = 256;   // px
constexpr float kSeaVolumeDepth = 30;     // m of water under the sea's surface
constexpr float kSeaSeedRate = 0.6f;      // the swell's drift, seed seconds per second
// What the pictures leave out: the grass and the plants under the trees, which barely show in water and cost as
// much to draw as the rest of the land.
constexpr std::uint32_t kUnseenInWater = (1u << 6) | (1u << 7);

// The ripples' heights turned into a normal picture: x and y along the picture, z out of it.
kit::Picture RipplesPicture() {
  const kit::TilingNoise noise(91);
  auto height = [&](int x, int y) {
    const float u = static_cast<float>(x) / kRipplesSize * kRipplesPeriod;
    const float v = static_cast<float>(y) / kRipplesSize * kRipplesPeriod;
    return noise.Fractal(u, v, kRipplesPeriod, 4);
  };
  kit::Picture picture(kRipplesSize, kRipplesSize);
  for (int y = 0; y < kRipplesSize; ++y) {
    for (int x = 0; x < kRipplesSize; ++x) {
      const int left = (x + kRipplesSize - 1) % kRipplesSize, right = (x + 1) % kRipplesSize;
      const int down = (y + kRipplesSize - 1) % kRipplesSize, up = (y + 1) % kRipplesSize;
      const float sx = (height(right, y) - height(left, y)) * kRipplesSize / kRipplesPeriod * kRippleSteepness;
      const float sy = (height(x, up) - height(x, down)) * kRipplesSize / kRipplesPeriod * kRippleSteepness;
      const glm::vec3 n = glm::normalize(glm::vec3(-sx, -sy, 1));
      auto byte = [](float c) { return static_cast<std::uint8_t>(std::clamp((c * 0.5f + 0.5f) * 255, 0.0f, 255.0f)); };
      picture.At(x, y) = {byte(n.x), byte(n.y), byte(n.z), 255};
    }
  }
  return picture;
}

std::shared_ptr<platform::Texture> Ripples(platform::World& world) {
  platform::Resources& resources = world.resources();
  if (!resources.HasAsset<platform::Texture>(kRipplesPicture)) {
    resources.AddAsset<platform::Texture>(kRipplesPicture, [] {
      return kit::ToTexture(RipplesPicture(), {.mipmaps = true, .filter = platform::FilterMode::kTrilinear});
    });
  }
  return resources.Load<platform::Texture>(kRipplesPicture);
}

std::shared_ptr<platform::Material> WaterMaterial(platform::World& world, const WaterLook& look) {
  auto material = std::make_shared<platform::Material>(SharedShader(world, "water"));
  material->SetName("water");
  material->SetColor(look.colour);
  material->SetColor("_RefrColor", look.floor_tint);
  material->SetTexture("_BumpMap", Ripples(world));
  material->SetFloat("_WaveScale", look.wave_scale);
  material->SetVector("WaveSpeed", look.wave_speed);
  return material;
}

// A sheet of water `size` m along x and z, facing up, centred on its object, in a grid so that fog and light vary
// over it.
kit::MeshData Sheet(glm::vec2 size) {
  constexpr int kCells = 16;
  kit::MeshData sheet;
  for (int j = 0; j <= kCells; ++j) {
    for (int i = 0; i <= kCells; ++i) {
      const float x = size.x * (static_cast<float>(i) / kCells - 0.5f),
                  z = size.y * (static_cast<float>(j) / kCells - 0.5f);
      sheet.AddVertex({x, 0, z}, {0, 1, 0}, {static_cast<float>(i) / kCells, static_cast<float>(j) / kCells});
    }
  }
  for (int j = 0; j < kCells; ++j) {
    for (int i = 0; i < kCells; ++i) {
      const std::uint32_t a = j * (kCells + 1) + i, b = a + 1, c = a + kCells + 1, d = c + 1;
      // Seen from above, x right and z up the page: clockwise is a, c, d.
      sheet.AddTriangle(0, a, c, d);
      sheet.AddTriangle(0, a, d, b);
    }
  }
  return sheet;
}

}  // namespace

WaterLook LakeWater() { return {}; }

WaterLook SeaWater() {
  return {.colour = {0.04f, 0.2f, 0.3f, 1},
          .floor_tint = {0.7f, 0.88f, 0.9f, 1},
          .underwater = {0.06f, 0.24f, 0.32f, 1},
          .underwater_fog = 0.12f,
          .wave_scale = 0.035f,
          .wave_speed = {14, 6, -11, -5},
          .view_distance = 20000,
          .fills_view = true,
          .seen_from_afar = true};
}

WaterLook RiverWater() {
  return {.colour = {0.07f, 0.19f, 0.22f, 1},
          .floor_tint = {0.66f, 0.78f, 0.76f, 1},
          .underwater = {0.1f, 0.2f, 0.2f, 1},
          .underwater_fog = 0.25f,
          .wave_scale = 0.05f,
          .wave_speed = {9, 4, 7, 3},
          .view_distance = 3000,
          .seen_from_afar = true};
}

Water::WaterMode WaterModeForQuality(int quality, bool seen_from_afar) {
  const int reflective_from = seen_from_afar ? 5 : 2, refractive_from = seen_from_afar ? 6 : 5;
  if (quality >= refractive_from) return Water::WaterMode::Refractive;
  if (quality >= reflective_from) return Water::WaterMode::Reflective;
  return Water::WaterMode::Simple;
}

Water& MakeWaterSurface(Object& surface, const WaterLook& look) {
  platform::World& world = surface.world();
  surface.SetLayer(kWaterLayer);
  auto& renderer = *surface.GetComponent<platform::MeshRenderer>();
  renderer.castShadows = false;
  renderer.receiveShadows = false;
  renderer.SetSharedMaterial(WaterMaterial(world, look));
  auto& water = surface.AddComponent<Water>();
  water.ViewDistance = look.view_distance;
  water.UnderwaterFogColor = look.underwater;
  water.m_TextureSize = kReflectionPicture;
  water.m_ReflectLayers = ~kUnseenInWater;
  water.m_RefractLayers = ~kUnseenInWater;
  if (QualityLevel* quality = FindQualityLevel(world)) {
    water.m_WaterMode = WaterModeForQuality(quality->CurrentQualityLevel(), look.seen_from_afar);
  }
  return water;
}

void AddWaterViewer(Object& camera) {
  if (!camera.transform().Find(Water::kPlayerName))
    camera.world().CreateObject(Water::kPlayerName, &camera.transform());
}

void AddSeaWater(Object& parent, const char* name, float level, float size, const WaterLook& look) {
  platform::World& world = parent.world();
  // The sheet that rays from above find; nothing collides with the layer.
  Object& sheet = world.CreateObject(name, &parent.transform());
  sheet.SetLayer(kWaterLayer);
  sheet.transform().SetLocalPosition({0, level, 0});
  sheet.AddComponent<platform::BoxCollider>().SetSize({size, 0.02f, size});
  // The volume: its box's own centre height plus its full height gives the surface, as the water queries read
  // it, while the box itself ends at the surface.
  Object& volume = world.CreateObject(std::string(name) + "Volume", &parent.transform());
  volume.SetTag(std::string(kWaterTag));
  volume.SetLayer(kWaterLayer);
  volume.transform().SetLocalPosition({0, 0.5f * kSeaVolumeDepth, 0});
  auto& box = volume.AddComponent<platform::BoxCollider>();
  box.SetIsTrigger(true);
  box.SetCenter({0, level - kSeaVolumeDepth, 0});
  box.SetSize({size, kSeaVolumeDepth, size});
  auto& description = volume.AddComponent<WaterDescription>();
  description.color = look.underwater;
  description.fog_density = look.underwater_fog;
}

Object& AddSeaSurface(Object& parent, const char* name, float level, float size, const WaterLook& look) {
  return AddWaterSurface(parent, std::string(name) + "Surface", {0, level, 0}, {size, size}, look);
}

Object& AddWaterSurface(Object& parent, const std::string& name, glm::vec3 centre, glm::vec2 size,
                        const WaterLook& look) {
  platform::World& world = parent.world();
  Object& water = world.CreateObject(name, &parent.transform());
  water.transform().SetLocalPosition(centre);
  const std::string mesh_path =
      "Meshes/Water/sheet" + std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
  if (!world.resources().HasAsset<platform::Mesh>(mesh_path)) {
    world.resources().AddAsset<platform::Mesh>(mesh_path, [size] { return kit::ToMesh(Sheet(size), "water_sheet"); });
  }
  auto& renderer = water.AddComponent<platform::MeshRenderer>();
  renderer.sharedMesh = world.resources().Load<platform::Mesh>(mesh_path);
  MakeWaterSurface(water, look);
  if (look.fills_view) {
    auto& swell = water.AddComponent<Water5Ocean>();
    swell.water = renderer.sharedMaterial();
    swell.delta = kSeaSeedRate;
  } else {
    water.AddComponent<Water5Ctrl>().water = renderer.sharedMaterial();
  }
  return water;
}

}  // namespace talvyn::content
