#include "content/cars/car_reflections.h"

#include <memory>

#include "content/cars/car_looks.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "world/reflection/reflection_materials.h"

namespace talvyn::content {

namespace {

constexpr const char* kCubemapMirror = "Materials/cubemap";
// Half the sun's and half the ambient light of a clear noon come to about 0.73: this tint leaves the pictures
// of the surroundings as they were painted by day, and dims them with the light at dusk and at night.
constexpr platform::Color kDaylightTint{1.37f, 1.37f, 1.37f, 1};
constexpr platform::Color kMirrorGlass{0.3f, 0.32f, 0.35f, 1};
// More than a coat of paint, which mirrors only a quarter face-on: the glass shows the road behind, dimmed.
constexpr float kMirrorReflection = 1.6f;

}  // namespace

void RegisterCubemapMirror(platform::World& world) {
  if (world.resources().HasAsset<platform::Material>(kCubemapMirror)) return;
  world.resources().AddAsset<platform::Material>(kCubemapMirror, [] {
    auto mirror = std::make_shared<platform::Material>(platform::Shader::FromFile("paint"));
    mirror->SetColor(kMirrorGlass);
    mirror->SetFloat("_Reflection", kMirrorReflection);
    mirror->EnableKeyword("CUBE_REFLECTION");
    return mirror;
  });
}

void AddCarReflections(platform::Object& root, const CarLooks& looks) {
  RegisterCubemapMirror(root.world());
  auto& reflections = root.AddComponent<ReflectionMaterials>();
  reflections.followedReflectionColor = kDaylightTint;
  if (looks.mirror_glass && !looks.mirror_glass->sharedMaterials().empty()) {
    reflections.materials.push_back({looks.mirror_glass->sharedMaterial(), kDaylightTint});
  }
  if (looks.mirror_face) reflections.mirror = *looks.mirror_face;
}

}  // namespace talvyn::content
