#include "world/night/global_lightmap.h"

#include "platform/log/log.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "world/night/night_switches.h"
#include "world/sky/sky.h"

namespace talvyn {

namespace {

constexpr const char* kLightmapProperty = "_GLM";
// How the materials find their texel: (scale x, scale z, shift x, shift z) in texture widths, undoing the
// stamps' shift to the right so that a pool lies under its light.
constexpr const char* kPlacementProperty = "_GLM_ST";
constexpr const char* kStrengthProperty = "_GLMStrength";

}  // namespace

std::shared_ptr<platform::Texture> GlobalLightmap::NewLightmap() {
  // No mipmaps: a rebuild uploads the top level alone, and the spots are many texels across anyway.
  auto texture = std::make_shared<platform::Texture>(
      night::kLightmapSize, night::kLightmapSize,
      platform::TextureOptions{.mipmaps = false, .filter = platform::FilterMode::kBilinear});
  texture->SetName("global lightmap");
  texture->Fill(platform::kClear);
  // Each rebuild writes every texel, so its 4 MB need not stay here once the graphics card has them.
  texture->SetKeepReadable(false);
  return texture;
}

void GlobalLightmap::Start() {
  sky = FindSky(*this);
  Rebuild();
}

void GlobalLightmap::Update() {
  if (dinamic_update) Rebuild();
  if (Night() != nightPixelsUpdated) {
    nightPixelsUpdated = Night();
    Rebuild();
  }
}

void GlobalLightmap::OnDestroy() {
  for (const auto& material : lmMaterials) {
    if (!material || material->GetTexture(kLightmapProperty) != lightmap) continue;
    material->SetFloat(kStrengthProperty, 0);
  }
}

bool GlobalLightmap::Night() const { return SkyReportsNight(sky); }

void GlobalLightmap::Rebuild() {
  UpdateWhole();
  DrawNightPixels();
  UpdateMaterials();
}

void GlobalLightmap::UpdateWhole() {
  newPixels.clear();
  npixel = 0;
  const bool night = Night();
  for (LightObject* source : object().GetComponentsInChildren<LightObject>(false)) {
    if (!night::Shines(source->lightSourceMode, night)) continue;
    const auto index = static_cast<std::size_t>(source->light_tex);
    if (source->light_tex < 0 || index >= add_textures.size() || !add_textures[index]) {
      platform::log::Warning("light \"{}\": no stamp {}", source->object().name(), source->light_tex);
      continue;
    }
    const glm::vec2 at = night::MapPoint(source->SourcePosition(), kn);
    std::shared_ptr<platform::Texture> stamp = add_textures[index];
    if (!source->axialSymmetry) stamp = RotateImage2(*stamp, -source->transform().eulerAngles().y);
    night::StampTexels(*stamp, at, source->intensive, source->lightSourceMode, newPixels);
  }
  npixel = static_cast<int>(newPixels.size());
}

void GlobalLightmap::DrawNightPixels() {
  // While nothing shines (by day) there is no texture at all, rather than 4 MB of black here or on the card.
  if (newPixels.empty()) {
    lightmap.reset();
    return;
  }
  if (!lightmap) lightmap = NewLightmap();
  for (const NewPixelInfo& texel : newPixels) sums_.Add(texel);
  sums_.WriteInto(*lightmap);
}

void GlobalLightmap::UpdateMaterials() {
  // An empty map is not read at all, which spares every lit pixel a texture read by day.
  const float shown = npixel > 0 ? strength : 0;
  const glm::vec4 placement{kn, kn, night::kStampShiftX / night::kLightmapSize, 0};
  for (const auto& material : lmMaterials) {
    if (!material) continue;
    material->SetTexture(kLightmapProperty, lightmap);
    material->SetVector(kPlacementProperty, placement);
    material->SetFloat(kStrengthProperty, shown);
  }
}

std::shared_ptr<platform::Texture> GlobalLightmap::RotateImage2(const platform::Texture& texture, float degrees) {
  return night::TurnedStamp(texture, degrees);
}

std::shared_ptr<platform::Texture> GlobalLightmap::RotateImage(const platform::Texture& texture, float degrees) {
  return night::TurnedStampRounded(texture, degrees);
}

glm::vec3 LightObject::SourcePosition() const {
  if (!lightObjects.empty()) {
    if (platform::Object* first = lightObjects.front().get()) return first->transform().position();
  }
  return transform().position();
}

}  // namespace talvyn
