/*
 * Carries out the effects that change how the car looks: body paint on panels, decals, carbon,
 * swapped materials and parts shown or hidden. The Install functions of CarEffects look up their
 * component on the part and do nothing without it; bSetup picks fitting or removal. The code here
 * saves nothing on fitting, so removal works from the materials stored in the part's data or from
 * the panel's own Paint.
 */
#include "garage/decals/upgrade_decal.h"
#include "garage/effects/car_effects.h"
#include "garage/effects/part_data.h"
#include "garage/paint/paint.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"

namespace talvyn {

namespace {

constexpr const char* kCarbonTag = "Carbon";  // paint leaves panels so tagged alone

void TakeBodyPaint(Paint& paint) {
  paint.partType = PaintPartType::ptBody;
  paint.Load(true);
}

void DropPaint(Paint& paint, const std::shared_ptr<platform::Material>& material) {
  paint.partType = PaintPartType::ptNone;
  if (auto* renderer = paint.GetComponent<platform::MeshRenderer>()) renderer->SetSharedMaterial(material);
  paint.loaded = false;
}

}  // namespace

void UpgradePartColor::Install() {
  if (partPaint) TakeBodyPaint(*partPaint);
  if (partPaint2) TakeBodyPaint(*partPaint2);
}

void UpgradePartColor::Uninstall() {
  // Both panels get the one old_mat, which the part has to bring along because Install does not
  // record it.
  if (partPaint) DropPaint(*partPaint, old_mat);
  if (partPaint2) DropPaint(*partPaint2, old_mat);
}

void CarEffects::InstallUpgradePartColor(platform::Object& part, bool bSetup) {
  auto* color = part.GetComponent<UpgradePartColor>();
  if (!color) return;
  if (bSetup) {
    color->Install();
  } else {
    color->Uninstall();
  }
}

void CarEffects::InstallUpgradeDecal(platform::Object& part, bool bSetup) {
  if (auto* decal = part.GetComponent<UpgradeDecal>()) decal->Install(bSetup);
}

void CarEffects::InstallCarbon(platform::Object& part, bool bSetup) {
  auto* carbon = part.GetComponent<UpgradeCarbon>();
  if (!carbon) return;
  for (const auto& handle : carbon->parts) {
    platform::MeshRenderer* renderer = handle.get();
    if (!renderer) continue;
    if (bSetup) {
      renderer->SetSharedMaterial(carbon->myCarbon);
      renderer->object().SetTag(kCarbonTag);
      continue;
    }
    Paint* paint = renderer->GetComponent<Paint>();
    if (!paint) continue;
    // The tag has to go before painting, since paint leaves panels tagged as carbon alone.
    renderer->object().SetTag("");
    paint->Load(false);  // does nothing when a paint is applied already
    // Load may have done nothing, so the mesh is painted explicitly to replace the carbon
    // material.
    paint->PaintMesh();
  }
}

void CarEffects::InstallUpgradeMaterials(platform::Object& part, bool bSetup) {
  auto* materials = part.GetComponent<UpgradeMaterial>();
  if (!materials) return;
  for (const auto& renderer : materials->parts) {
    if (renderer) renderer->SetSharedMaterial(bSetup ? materials->mtlInstalled : materials->mtlDefault);
  }
}

// The two lists are opposites: fitting shows the first and hides the second, and removal does the
// reverse.
void CarEffects::InstallVisibleParts(platform::Object& part, bool bSetup) {
  auto* visible = part.GetComponent<UpgradeVisibleParts>();
  if (!visible) return;
  for (const auto& shown : visible->visibleParts) {
    if (!shown) continue;
    shown->SetActive(bSetup);
    if (auto* paint = shown->GetComponent<Paint>()) paint->Load(false);
  }
  for (const auto& hidden : visible->hiddenParts) {
    if (hidden) hidden->SetActive(!bSetup);
  }
}

}  // namespace talvyn
