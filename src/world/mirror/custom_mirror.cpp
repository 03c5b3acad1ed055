/*
 * Joins a car's own glass material to the mirror camera's texture. KorMirrorReflection::InitMirror
 * has to create that texture first, because Init hands over the one that exists at the time of the
 * call.
 */
#include "world/mirror/custom_mirror.h"

#include "platform/log/log.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "world/mirror/kor_mirror_reflection.h"

namespace talvyn {

namespace {
constexpr float kGlowInTheDark = 3;  // "_EmissionLM"
}

void CustomMirror::Init(platform::Transform& mirror_camera) {
  platform::log::Info("CustomMirror.Init");
  if (!MirrorMaterial) return;
  // The material is shared, not copied, so the properties set below show on the glass.
  if (mirror) mirror->SetSharedMaterial(MirrorMaterial);
  auto* reflection = mirror_camera.object().GetComponent<KorMirrorReflection>();
  if (!reflection) return;
  reflection->MirrorMaterial = MirrorMaterial;
  reflection->SetMirrorTextureToCustomProperty(*MirrorMaterial, "_MainTex");
  reflection->SetMirrorTextureToCustomProperty(*MirrorMaterial, "_Illum");
  KorMirrorReflection::SetValueToCustomProperty(*MirrorMaterial, "_EmissionLM", kGlowInTheDark);
}

}  // namespace talvyn
