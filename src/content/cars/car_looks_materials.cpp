#include "content/cars/car_looks_materials.h"

#include <string>

#include "content/kit/mesh/upload.h"
#include "content/kit/picture/canvas.h"
#include "garage/paint/paint_library.h"
#include "platform/log/log.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"

namespace talvyn::content {
namespace {

using platform::Color;
using platform::Material;

constexpr int kBlobSize = 128;  // px a side

std::shared_ptr<Material> Make(platform::World& world, const char* shader, const Color& colour) {
  auto material = std::make_shared<Material>(SharedShader(world, shader));
  material->SetColor(colour);
  return material;
}

// A lens that lights in `glow` by "_Intensity" and "_EmissionLM".
std::shared_ptr<Material> Lamp(platform::World& world, const Color& lens, const Color& glow, float resting = 0.0f) {
  auto material = Make(world, "lamp", lens);
  material->SetColor("_EmissionColor", glow);
  material->SetFloat("_Intensity", resting);
  return material;
}

std::shared_ptr<Material> Dial(platform::World& world, std::shared_ptr<platform::Texture> face) {
  // A little glow of its own keeps the figures readable in the shade of the hood by day.
  auto material = Lamp(world, platform::kWhite, {0.9f, 0.92f, 1.0f, 1}, 0.45f);
  material->SetMainTexture(std::move(face));
  material->SetFloat("_Shininess", 40);
  return material;
}

Color Darker(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// The garage's paint material `name` in the car's own colour (or the material's, with none given). Until the
// car's paint puts a picture of the place it stands in into "_Cube", it mirrors the live sky alone.
std::shared_ptr<Material> BodyMaterial(platform::World& world, const char* name, const Color* colour = nullptr) {
  std::shared_ptr<Material> material = NewBodyMaterial(world, name);
  if (colour) material->SetColor(*colour);
  return material;
}

}  // namespace

std::shared_ptr<platform::Shader> SharedShader(platform::World& world, const char* name) {
  const std::string path = std::string("CarLooks/Shaders/") + name;
  platform::Resources& resources = world.resources();
  if (!resources.HasAsset<platform::Shader>(path)) {
    resources.AddAsset<platform::Shader>(path, [name = std::string(name)] {
      std::string error;
      auto shader = platform::Shader::FromFile(name, &error);
      if (!shader) platform::log::Error("car looks: {}", error);
      return shader;
    });
  }
  return resources.Load<platform::Shader>(path);
}

std::shared_ptr<platform::Texture> BlobTexture(platform::World& world) {
  constexpr const char* kPath = "CarLooks/Textures/blob";
  platform::Resources& resources = world.resources();
  if (!resources.HasAsset<platform::Texture>(kPath)) {
    resources.AddAsset<platform::Texture>(kPath, [] {
      kit::Picture blob(kBlobSize, kBlobSize, {255, 255, 255, 0});
      const glm::vec2 centre{0.5f * kBlobSize, 0.5f * kBlobSize};
      kit::Fill(blob,
                kit::RadialGradient(centre, 0.5f * kBlobSize,
                                    {{0.0f, {1, 1, 1, 1}}, {0.55f, {1, 1, 1, 0.85f}}, {1.0f, {1, 1, 1, 0}}}),
                kit::Blend::kReplace);
      return kit::ToTexture(blob, {.wrap = platform::WrapMode::kClamp});
    });
  }
  return resources.Load<platform::Texture>(kPath);
}

CarMaterials MakeCarMaterials(platform::World& world, const CarLooksRow& row, const DialPictures& dials) {
  CarMaterials m;
  m.paint = BodyMaterial(world, "Metallic", &row.paint);
  m.glass = BodyMaterial(world, "Glass10");
  // Far away the glass is drawn opaque: the low-detail body has nothing inside to see.
  m.far_glass = Make(world, "lit", {0.1f, 0.13f, 0.16f, 1});
  m.far_glass->SetColor("_SpecColor", {0.6f, 0.6f, 0.6f, 1});
  m.inner_glass = Make(world, "glass", {0.1f, 0.12f, 0.14f, 0.08f});
  m.inner_glass->SetFloat("_Reflection", 0.15f);
  m.trim = Make(world, "lit", {0.07f, 0.07f, 0.075f, 1});
  m.trim->SetColor("_SpecColor", {0.12f, 0.12f, 0.12f, 1});
  m.chrome = BodyMaterial(world, "Metallic2");
  m.mirror_glass = Make(world, "paint", {0.35f, 0.38f, 0.42f, 1});
  m.mirror_glass->SetFloat("_Reflection", 1.0f);
  m.lamp_cover = NewBodyMaterial(world, "ClearLens");

  // A clear lens over a bright reflector: lighter than any paint, with a cool tint that shows on white cars.
  m.head_lamp = Lamp(world, {0.6f, 0.67f, 0.76f, 1}, {1.0f, 0.96f, 0.84f, 1});
  m.head_lamp->SetFloat("_Shininess", 160);
  m.tail_lamp = Lamp(world, {0.5f, 0.04f, 0.04f, 1}, {1.0f, 0.12f, 0.06f, 1});
  m.brake_lamp = Lamp(world, {0.62f, 0.05f, 0.05f, 1}, {1.0f, 0.1f, 0.05f, 1});
  m.indicator = Lamp(world, {0.85f, 0.48f, 0.08f, 1}, {1.0f, 0.6f, 0.1f, 1});

  m.interior = Make(world, "lit", row.interior);
  m.interior_dark = Make(world, "lit", Darker(row.interior, 0.55f));
  // The roof lining and pillars are lighter than the seats and the dash, as in most cars.
  const Color light{0.62f, 0.62f, 0.6f, 1};
  m.lining = Make(
      world, "lit",
      {0.5f * (row.interior.r + light.r), 0.5f * (row.interior.g + light.g), 0.5f * (row.interior.b + light.b), 1});
  m.dial_face_speed = Dial(world, dials.speed);
  m.dial_face_revs = Dial(world, dials.revs);
  m.dial_face_boost = Dial(world, dials.boost);
  m.needle = Lamp(world, {1.0f, 0.42f, 0.12f, 1}, {1.0f, 0.4f, 0.1f, 1}, 0.7f);

  m.tyre = Make(world, "lit", {0.1f, 0.1f, 0.105f, 1});
  m.rim = Make(world, "paint", row.rim_colour);
  m.rim->EnableKeyword("VERTEX_COLOR");
  m.rim->SetFloat("_Reflection", 0.7f);

  const auto blob = BlobTexture(world);
  m.shadow = Make(world, "decal", {0, 0, 0, 0.55f});
  m.shadow->SetMainTexture(blob);
  m.ambient_occlusion = Make(world, "decal", {0, 0, 0, 0.5f});
  m.ambient_occlusion->SetMainTexture(blob);
  m.neon = Make(world, "glow_decal", {0.2f, 0.75f, 1.0f, 1});
  m.neon->SetMainTexture(blob);
  m.flare_head = Make(world, "flare", {1.0f, 0.95f, 0.85f, 1});
  m.flare_tail = Make(world, "flare", {1.0f, 0.15f, 0.08f, 1});
  return m;
}

}  // namespace talvyn::content
