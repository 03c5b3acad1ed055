#pragma once
// Reflections that follow the scene: a cube picture of the surroundings taken from the main camera's place
// every frame, which a shiny material (a car's paint, a glass front) shows. Without it, or when switched off,
// the material shows a fixed picture instead.

#include <cstdint>
#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Camera;
class Material;
class Texture;
}  // namespace platform

namespace talvyn {

class Generate2DReflection : public platform::Component {
 public:
  static constexpr float kFarClip = 150;  // m: the reflection shows the near surroundings only

  bool useRealtimeReflection = false;
  int textureSize = 128;         // pixels, a face's edge
  std::uint32_t mask = 1u << 0;  // the layers the reflection shows
  std::shared_ptr<platform::Material> reflectingMaterial;
  std::shared_ptr<platform::Texture> staticCubemap;

  std::shared_ptr<platform::Texture> rtex;
  platform::Handle<platform::Camera> cam;

  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void MakeCubeCamera();
};

}  // namespace talvyn
