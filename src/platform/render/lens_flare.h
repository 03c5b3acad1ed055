#pragma once
// A glow around a light source (a lamp, the sun's glint on chrome): a camera-facing additive card at its
// object, drawn by a MeshRenderer the flare adds when it wakes, through a copy of `material` (the "flare"
// shader or one like it). Nearer things hide it; it fades with brightness.
#include <memory>

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace platform {

class Material;
class Mesh;

class LensFlare : public Component {
 public:
  Color color{1, 1, 1, 1};
  float brightness = 1;  // 0 hides it; the glow's size and strength grow with it
  float size = 0.5f;     // m, across, at brightness 1
  std::shared_ptr<Material> material;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  std::shared_ptr<Material> own_;
};

}  // namespace platform
