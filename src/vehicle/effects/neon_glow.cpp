#include "vehicle/effects/neon_glow.h"

#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"

namespace talvyn {

void NeonGlow::LateUpdate() {
  const platform::MeshRenderer* source = tube.get();
  auto* glow = GetComponent<platform::MeshRenderer>();
  if (!source || !glow || source->sharedMaterials().empty() || !source->sharedMaterials()[0]) return;
  // The ground's own copy of its material: the glow material is shared with other cars.
  glow->material()->SetColor("_Color", source->sharedMaterials()[0]->GetColor("_Color"));
}

}  // namespace talvyn
