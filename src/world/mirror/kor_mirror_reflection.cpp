/*
 * Creates the texture a mirror camera renders into and hands it to materials. InitMirror comes
 * first; SetMirrorTextureToCustomProperty then passes the same texture on under other property
 * names.
 */
#include "world/mirror/kor_mirror_reflection.h"

#include <string>

#include "core/console/console_values.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/storage/stored_settings.h"

namespace talvyn {

void KorMirrorReflection::InitMirror() {
  // Read by the rule the console writes it by: a damaged store can neither leave the mirror without a
  // picture nor have it drawn into gigabytes.
  m_TextureSize = MirrorTextureEdge(world().settings().GetInt("mirrorquality", kDefaultTextureSize));
  // The texture is square, with the checked edge length on both sides.
  m_ReflectionTexture = std::make_shared<platform::Texture>(
      m_TextureSize, m_TextureSize,
      platform::TextureOptions{.mipmaps = false, .wrap = platform::WrapMode::kClamp, .renderTarget = true});
  // The slot number in the name tells the textures of several mirrors apart.
  m_ReflectionTexture->SetName("__MirrorReflection" + std::to_string(life().slot));
  // The camera and the material must get the same texture, or the glass would not show what the
  // camera draws.
  if (auto* camera = object().GetComponent<platform::Camera>()) camera->targetTexture = m_ReflectionTexture;
  if (MirrorMaterial) MirrorMaterial->SetMainTexture(m_ReflectionTexture);
}

// Passes on the current texture only; after another InitMirror the material needs this call again.
void KorMirrorReflection::SetMirrorTextureToCustomProperty(platform::Material& material,
                                                           std::string_view property) const {
  material.SetTexture(property, m_ReflectionTexture);
}

void KorMirrorReflection::SetValueToCustomProperty(platform::Material& material, std::string_view property,
                                                   float value) {
  material.SetFloat(property, value);
}

}  // namespace talvyn
