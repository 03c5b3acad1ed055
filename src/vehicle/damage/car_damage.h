#pragma once
// Dents the car's body where it hits something hard enough, and, while `repair` is set, lets the panels
// spring back until they are whole again. The collider follows the dents at once and comes back whole at
// once; the drawn meshes move vertex by vertex.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <span>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
struct ContactPoint;
class MeshCollider;
class MeshRenderer;
class Object;
class Rigidbody;
class Transform;
}  // namespace platform

namespace talvyn {

class CarDynamics;

class CarDamage : public platform::Component {
 public:
  void Start() override;
  void Update() override;
  void OnCollisionEnter(const platform::Collision& collision) override;

  // Moves the vertices near each contact point (in the vertices' frame) by the impulse, held within
  // `maxDeform` of where they started.
  void DeformMesh(std::vector<glm::vec3>& vertices, std::span<const glm::vec3> original,
                  std::span<const glm::vec3> contacts, glm::vec3 impulse, float closeness, glm::quat turn, float side);

  platform::Handle<platform::MeshCollider> meshCollider;
  std::vector<platform::Handle<platform::MeshRenderer>> meshFilters;  // empty: every mesh without a collider
  float deformNoise = 0.005f;                                         // m of random push per vertex
  float deformRadius = 0.5f;                                          // m around a contact point
  float bounceBackSleepCap = 0.002f;                                  // m from whole counts as whole
  float bounceBackSpeed = 2;                                          // 1/s
  float maxDeform = 0.5f;                                             // m from whole at most; 0: no limit
  float minForce = 5;                                                 // m/s of closing speed into the surface
  float multiplier = 0.1f;
  float YforceDamp = 1;  // how much of the up-and-down part of a hit is ignored
  bool repair = false;
  bool sleep = true;  // nothing to spring back
  float sign = 1;
  glm::quat rot{1, 0, 0, 0};
  glm::vec3 vec{0};  // the last hit's push, in the car's frame
  platform::Handle<platform::Object> GObody;
  std::vector<std::vector<glm::vec3>> originalMeshData;  // whole vertices of each listed mesh
  std::vector<glm::vec3> colliderVerts;                  // whole vertices of the collider
  int wheelLayer = 0;
  int carLayer = 0;

 private:
  void FindMeshes();
  void FindBody();
  bool Deformable(const platform::MeshRenderer& mesh) const;
  void DentCollider(std::span<const platform::ContactPoint> contacts, glm::vec3 impulse, float closeness);
  void ResetCenterOfMass();
  void Repair(float dt);

  platform::Handle<platform::Transform> car_;
  platform::Handle<platform::Rigidbody> body_;
  platform::Handle<CarDynamics> dynamics_;
};

}  // namespace talvyn
