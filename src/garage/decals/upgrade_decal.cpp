#include "garage/decals/upgrade_decal.h"

#include <memory>

#include "garage/paint/paint.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace talvyn {

void UpgradeDecal::Install(bool bSetup) {
  SetTextureToBody(bSetup ? std::string(kFolder) + TextureName : std::string(kEmptyPicture));
}

void UpgradeDecal::SetTextureToBody(const std::string& path) {
  platform::Resources& resources = world().resources();
  std::shared_ptr<platform::Texture> picture;
  if (resources.HasAsset<platform::Texture>(path)) picture = resources.Load<platform::Texture>(path);
  for (Paint* paint : transform().root().object().GetComponentsInChildren<Paint>(true)) {
    if (paint->partType != PaintPartType::ptBody) continue;
    auto* mesh = paint->GetComponent<platform::MeshRenderer>();
    if (!mesh || !mesh->sharedMaterial()) continue;
    // The paint's own material once it has painted the mesh; before that the template's, which other cars of
    // the model share, so this car takes a copy of its own.
    const bool painted = paint->material && paint->material == mesh->sharedMaterial();
    (painted ? paint->material : mesh->material())->SetTexture("_Decal", picture);
  }
}

}  // namespace talvyn
