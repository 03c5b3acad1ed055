#pragma once
// The base of the components that take part in the physics (colliders, bodies, joints): from their wake, while
// they are enabled on an active object, until they are disabled or destroyed.

#include "platform/scene/component.h"

namespace platform {

class Physics;

class PhysicsComponent : public Component {
 public:
  // They wake and enable before game components, so that a body knows its shape in their Awake.
  static constexpr int kExecutionOrder = -1000;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  virtual bool takingPart() const = 0;
  virtual void Join(Physics& physics) = 0;
  virtual void Leave(Physics& physics) = 0;

  void TakePart(bool take_part);
};

}  // namespace platform
