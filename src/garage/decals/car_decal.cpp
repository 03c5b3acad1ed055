#include "garage/decals/car_decal.h"

#include <memory>

#include "garage/decals/player_picture.h"
#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace talvyn {

std::filesystem::path CarDecal::PicturePath(const std::filesystem::path& folder, const std::string& object_name,
                                            const std::string& car) {
  static constexpr std::pair<const char*, const char*> kPlaces[] = {
      {"hood", "_hood.png"}, {"sides", "_sides.png"}, {"back", "_back.png"}};
  std::string file;
  for (const auto& [place, suffix] : kPlaces) {
    if (object_name.find(place) != std::string::npos) file += car + suffix;
  }
  return folder / file;
}

void CarDecal::Awake() {
  const std::filesystem::path path = PicturePath(world().device().DataFolder(), object().name(), Carname);
  std::error_code error;
  // A damaged or oversized file counts as none.
  std::shared_ptr<platform::Texture> picture =
      std::filesystem::is_regular_file(path, error) ? LoadPlayerPicture(path) : nullptr;
  if (!picture) {
    object().SetActive(false);
    return;
  }
  platform::log::Info("Decal picture {}", path.string());
  // Seen at a slant on the body: trilinear, and like every mipmapped picture it takes the anisotropic filtering
  // that the graphics quality sets.
  picture->SetFilterMode(platform::FilterMode::kTrilinear);
  picture->SetWrapMode(platform::WrapMode::kClamp);
  if (auto* mesh = GetComponent<platform::MeshRenderer>(); mesh && mesh->sharedMaterial())
    mesh->material()->SetTexture("_MainTex", std::move(picture));
}

}  // namespace talvyn
