#pragma once
// The light neon tubes throw on the ground: each frame the glow under the car takes the colour the tubes are
// drawn in, so it follows their paint and their colour programs.

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class MeshRenderer;
}

namespace talvyn {

class NeonGlow : public platform::Component {
 public:
  void LateUpdate() override;

  platform::Handle<platform::MeshRenderer> tube;  // "_Color" of its first material is copied
};

}  // namespace talvyn
