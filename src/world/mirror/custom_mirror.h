#pragma once
// A car whose rear-view mirror has a glass material of its own: once the level has put the mirror camera in,
// the glass shows the camera's picture and glows a little in the dark.

#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "world/level/level_hooks.h"

namespace platform {
class Material;
class MeshRenderer;
}  // namespace platform

namespace talvyn {

class CustomMirror : public platform::Component, public CarMirror {
 public:
  void Init(platform::Transform& mirror_camera) override;

  std::shared_ptr<platform::Material> MirrorMaterial;
  platform::Handle<platform::MeshRenderer> mirror;
};

}  // namespace talvyn
