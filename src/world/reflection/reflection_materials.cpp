/*
 * Start gives the listed materials their cubemaps and, if the stored setting asks for it, builds
 * the mirror's own material. Update then recolours the reflections each frame from the sun and the
 * ambient light. Follow adds a material to the same list while the scene runs, so Update tints it
 * from then on.
 */
#include "world/reflection/reflection_materials.h"

#include <algorithm>
#include <string>

#include "platform/log/log.h"
#include "platform/render/render_scene.h"
#include "platform/scene/world.h"

namespace talvyn {

namespace {

constexpr const char* kCube = "_Cube";
constexpr const char* kTint = "_ReflectColor";
constexpr const char* kDuoCube = "Cubemaps/garage_duo";
constexpr const char* kMirrorMaterial = "Materials/cubemap";
constexpr const char* kMirrorSetting = "mirror";
constexpr int kSimpleMirror = 0;  // the stored "mirror" that asks for the cubemap mirror

void SetCube(const std::vector<ReflectionMaterial>& list, const std::shared_ptr<platform::Texture>& cube) {
  for (const ReflectionMaterial& entry : list) {
    if (entry.material) entry.material->SetTexture(kCube, cube);
  }
}

}  // namespace

platform::Color ReflectionMaterials::Tint(platform::Color sun, platform::Color ambient, platform::Color own) {
  // Sun and ambient light count half each: 1.0 and 0.4 with an own value of 0.5 give 0.35. Alpha
  // is fixed at 1, whatever the inputs hold.
  return {(sun.r * 0.5f + ambient.r * 0.5f) * own.r, (sun.g * 0.5f + ambient.g * 0.5f) * own.g,
          (sun.b * 0.5f + ambient.b * 0.5f) * own.b, 1};
}

std::shared_ptr<platform::Texture> ReflectionMaterials::LoadCube(const std::string& path) const {
  platform::Resources& resources = world().resources();
  // The check comes first so that a missing cubemap ends in a warning and a null texture, which
  // SetCube passes on to the materials.
  if (resources.HasAsset<platform::Texture>(path)) return resources.Load<platform::Texture>(path);
  platform::log::Warning("reflections of \"{}\": no cubemap \"{}\"", object().name(), path);
  return nullptr;
}

void ReflectionMaterials::Start() {
  sun_ = world().Find<platform::Light>("Sunlight");
  const std::string scene = "Cubemaps/" + world().sceneName();
  // Kept in a member because SetUpSimpleMirror puts the same cubemap on the mirror, so this must
  // come before that call.
  cube_ = LoadCube(scene);
  SetCube(materials, cube_);
  if (!smoothMaterials.empty()) SetCube(smoothMaterials, LoadCube(scene + "_low"));
  if (!duoMaterials.empty()) SetCube(duoMaterials, LoadCube(kDuoCube));
  // A player with no stored value gets the simple mirror, as the default equals kSimpleMirror.
  simple_mirror = world().settings().GetInt(kMirrorSetting, 0) == kSimpleMirror;
  if (simple_mirror) SetUpSimpleMirror();
}

void ReflectionMaterials::SetUpSimpleMirror() {
  if (!world().resources().HasAsset<platform::Material>(kMirrorMaterial)) {
    platform::log::Error("reflections of \"{}\": no material \"{}\"", object().name(), kMirrorMaterial);
    return;
  }
  // A copy of its own: the cubemap and the tint are this scene's and this car's.
  mirror_material_ =
      std::make_shared<platform::Material>(*world().resources().Load<platform::Material>(kMirrorMaterial));
  mirror_material_->SetTexture(kCube, cube_);
  if (mirror) mirror->SetSharedMaterial(mirror_material_);
}

void ReflectionMaterials::Update() {
  // Without a sun (a hall lit by its own lamps) the reflections keep the light they were made for.
  if (!sun_) return;
  const platform::Color sun = sun_->color;
  const platform::Color ambient = platform::RenderScene::Of(world()).settings().ambientLight;
  // The duo materials are left out, so they get a cubemap but no tint here.
  for (const auto* list : {&materials, &smoothMaterials}) {
    for (const ReflectionMaterial& entry : *list) {
      calculated_ReflectColor = Tint(sun, ambient, entry.ReflectionColor);
      if (entry.material) entry.material->SetColor(kTint, calculated_ReflectColor);
    }
  }
  // The material is null when its asset was missing, even though simple_mirror is true. White as
  // the own colour leaves the plain mean of the two lights.
  if (simple_mirror && mirror_material_) mirror_material_->SetColor(kTint, Tint(sun, ambient, platform::kWhite));
}

void ReflectionMaterials::Follow(std::shared_ptr<platform::Material> material) {
  if (!material) return;
  std::erase_if(materials, [&](const ReflectionMaterial& entry) {
    // A use count of 1 means this list is the last owner, so the material is let go here. Dropping
    // an equal entry as well keeps a material followed twice from being listed twice.
    return entry.material == material || !entry.material || entry.material.use_count() == 1;
  });
  // Only the tint follows: a material added after Start keeps the cubemap it came with.
  materials.push_back({std::move(material), followedReflectionColor});
}

}  // namespace talvyn
