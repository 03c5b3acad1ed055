#pragma once
// A flat visual (shadow or glow decal) that lies on the ground under the object it follows, its parent. It
// casts rays only. When no ground is below, the visual hides until ground comes back.

#include <glm/glm.hpp>

#include <optional>

#include "platform/physics/layers.h"
#include "platform/scene/component.h"

namespace platform {
class Physics;
}

namespace talvyn {

struct GroundHit {
  glm::vec3 point;
  glm::vec3 normal;
};

// Where the visual lies: the ground along `direction` from `from` raised by 0.5 m, lifted by 0.03 m.
std::optional<GroundHit> FindGroundPoint(platform::Physics& physics, glm::vec3 from, glm::vec3 direction,
                                         platform::LayerMask mask);
// The ground's normal straight below `from`, found from 20 m above it so a point already under the ground
// still finds it.
std::optional<glm::vec3> FindGroundNormal(platform::Physics& physics, glm::vec3 from, platform::LayerMask mask);
// Turned so its up is `normal`, then about that up by `yawDegrees`.
glm::quat LyingRotation(glm::vec3 normal, float yawDegrees);

class GroundDecal : public platform::Component {
 public:
  platform::Transform* lead = nullptr;  // followed: the parent
  platform::LayerMask layerMask = 0;
  glm::vec3 localPos{0};  // own local position at wake
  platform::Transform* tr = nullptr;

  void Awake() override;
  void Start() override;

  bool hidden() const { return hidden_; }

 protected:
  // Lays the visual (and `companion`, when given) on the ground found along `direction` below `lead`, turned
  // by the lead's heading; hides them when there is no ground.
  void LieBelowLead(glm::vec3 direction, platform::Transform* companion);
  // Shows or hides the renderers of this object and of `companion`, each with its children.
  void SetShown(bool shown, platform::Transform* companion);

 private:
  bool hidden_ = false;
};

}  // namespace talvyn
