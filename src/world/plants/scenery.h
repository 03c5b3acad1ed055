#pragma once
// Small scenery pieces of a level: a far forest backdrop that keeps ahead of the car, a house that settles
// on the ground, fence pieces that drop onto it or break loose when hit, and trigger zones that hide or
// show renderers.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>
#include <string>
#include <vector>

#include "platform/physics/layers.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Rigidbody;
}

namespace talvyn {

class far_forest_obtacle : public platform::Component {
 public:
  platform::Transform* car = nullptr;  // from the scene

  void Update() override;
};

class KorHouse : public platform::Component {
 public:
  platform::LayerMask TerrainLayerMask = 0;
  bool SetNow = false;

  void Start() override;
  void Update() override;

  // The ground below the object, below a point, or below the point moved by up to ± `spread` in x and z.
  std::optional<glm::vec3> GroundBelow() const;
  std::optional<glm::vec3> GroundBelow(glm::vec3 point) const;
  std::optional<glm::vec3> GroundBelowNear(glm::vec3 point, float spread);
};

// Drops onto the ground while a level is laid out; in play it does nothing.
class KorFence : public platform::Component {
 public:
  int layerMask = 0;

  void Start() override;
};

class Fence : public platform::Component {
 public:
  float MinImpactForce = 1;       // kg·m/s: harder hits break the piece loose
  float MassOfFinalObject = 200;  // kg of the loose piece
  float force = 0;
  platform::Rigidbody* body = nullptr;

  void OnCollisionEnter(const platform::Collision& collision) override;
  // Breaks the piece loose when a body of `mass` kg meeting it at `speed` m/s hits hard enough; true if it did.
  bool Hit(float speed, float mass);
};

// A zone a little larger than its fence piece: a body that enters it fast and heavy enough breaks the piece
// loose before it touches it, so that the car shoves the piece aside instead of meeting a post in the ground.
class FenceBreakZone : public platform::Component {
 public:
  platform::Handle<Fence> fence;

  void OnTriggerEnter(platform::Collider& other) override;
};

// Any collider inside the trigger hides every renderer of `theObject`.
class DisableObjects : public platform::Component {
 public:
  platform::Object* theObject = nullptr;
  std::vector<platform::Handle<platform::MeshRenderer>> renders;

  void Start() override;
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;
};

// Its own renderer shows only while a collider is inside its trigger.
class ToggleObjectTrigger : public platform::Component {
 public:
  void Awake() override;
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;
};

// Keeps a reference to a template; nothing more.
class MeshPath : public platform::Component {
 public:
  std::string templatePath;
};

namespace TransformExtensions {
// Turns the transform about a pivot by a rotation.
void RotateAround(platform::Transform& transform, glm::vec3 pivot, glm::quat rotation);
void RotateAround(platform::Transform& transform, const platform::Transform& pivot, glm::quat rotation);
}  // namespace TransformExtensions

}  // namespace talvyn
