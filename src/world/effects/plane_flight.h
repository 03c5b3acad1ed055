#pragma once
// A plane that crosses the sky once: a trigger on the road launches it from one point towards another, and
// it removes itself when it gets there.

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Transform;
}

namespace talvyn {

class KorPlane : public platform::Component {
 public:
  static constexpr float kSpeed = 80;            // m/s
  static constexpr float kArrivalSquared = 200;  // m², about 14 m: it never meets `to` exactly

  platform::Handle<platform::Transform> from, to;
  bool valid = false;

  // Once: puts the plane at `from`, aims it at `to` and sets it flying.
  void Validate();
  void Update() override;
};

// Fires once per scene, when anything enters it: makes the plane from its template and sends it on its way.
class PlaneTrigger : public platform::Component {
 public:
  std::string plane;  // the flying plane's template, which carries a KorPlane
  platform::Handle<platform::Transform> from, to;
  bool validated = false;

  void OnTriggerEnter(platform::Collider& other) override;
};

}  // namespace talvyn
