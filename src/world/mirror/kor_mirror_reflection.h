#pragma once
// The rear-view mirror's camera: the level puts it under the car's mirror and it draws what lies behind into
// a square picture that the mirror's glass shows. The picture's edge comes from the stored "mirrorquality".

#include <memory>
#include <string_view>

#include "platform/scene/component.h"
#include "world/level/level_hooks.h"

namespace platform {
class Material;
class Texture;
}  // namespace platform

namespace talvyn {

class KorMirrorReflection : public platform::Component, public MirrorReflection {
 public:
  static constexpr int kDefaultTextureSize = 128;  // pixels

  void InitMirror() override;
  void SetMirrorTextureToCustomProperty(platform::Material& material, std::string_view property) const;
  static void SetValueToCustomProperty(platform::Material& material, std::string_view property, float value);

  int m_TextureSize = kDefaultTextureSize;
  std::shared_ptr<platform::Texture> m_ReflectionTexture;
  std::shared_ptr<platform::Material> MirrorMaterial;
};

}  // namespace talvyn
