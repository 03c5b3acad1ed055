#include "garage/effects/part_data.h"
#include "garage/effects/part_effects.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"

namespace talvyn {

void PartEffects::InstallUpgradeMaterials(platform::Object& part, bool bSetup) {
  auto* materials = part.GetComponent<UpgradeMaterial>();
  if (!materials) return;
  for (const auto& renderer : materials->parts) {
    if (renderer) renderer->SetSharedMaterial(bSetup ? materials->mtlInstalled : materials->mtlDefault);
  }
}

void PartEffects::InstallVisibleParts(platform::Object& part, bool bSetup) {
  auto* visible = part.GetComponent<UpgradeVisibleParts>();
  if (!visible) return;
  for (const auto& shown : visible->visibleParts) {
    if (shown) shown->SetActive(bSetup);
  }
  for (const auto& hidden : visible->hiddenParts) {
    if (hidden) hidden->SetActive(!bSetup);
  }
}

}  // namespace talvyn
