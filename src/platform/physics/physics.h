#pragma once
// The world's rigid-body physics: gravity, the layers and their collision matrix, rays, the fixed step and
// the trigger and collision events that follow it. Bodies and colliders are components (rigidbody.h,
// collider.h); this keeps the engine in line with them. It learns of moved objects from the world's list of
// moved objects, and is the one reader of that list.

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/physics/layers.h"
#include "platform/physics/raycast_hit.h"
#include "platform/scene/handle.h"

namespace platform {

class Collider;
class Object;
class ContactTracker;
class FixedJoint;
class Rigidbody;
class World;

namespace physics_internal {
struct Engine;
}

class Physics {
 public:
  // Each step runs as this many sub-steps: a car sliding sideways at 80 m/s passes thin walls at one.
  static constexpr int kSubSteps = 2;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  explicit Physics(World& world);
  ~Physics();
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  // One fixed step of the simulation.
  void Step(float seconds);
  // Trigger and collision events of the last step, to the components of the objects involved.
  void DispatchEvents();

  glm::vec3 gravity() const { return gravity_; }  // m/s²
  void SetGravity(glm::vec3 gravity);

  // --- Layers ---
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const { return layers_.Ignored(a, b); }
  // Names are the scenes' business; layer 0 is "Default" until renamed.
  void SetLayerName(int layer, std::string name);
  const std::string& LayerToName(int layer) const { return layer_names_[static_cast<std::size_t>(layer)]; }
  int NameToLayer(std::string_view name) const;                            // -1 when no layer has it
  LayerMask GetMask(std::initializer_list<std::string_view> names) const;  // unknown names add nothing

  // --- Rays ---
  // A ray passes through triggers and ignores a collider it starts inside and the backs of triangles.
  bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float max_distance = kInfinity,
               LayerMask mask = kDefaultRaycastLayers);
  bool Raycast(glm::vec3 origin, glm::vec3 direction, float max_distance = kInfinity,
               LayerMask mask = kDefaultRaycastLayers);
  // Every collider along the ray (the nearest hit on each), nearest first.
  std::vector<RaycastHit> RaycastAll(glm::vec3 origin, glm::vec3 direction, float max_distance = kInfinity,
                                     LayerMask mask = kDefaultRaycastLayers);

  // Brings the engine in line with the scene: moved objects, new, changed and departed colliders and bodies.
  // Steps and rays do it themselves.
  void SyncTransforms();

 private:
  friend class Collider;
  friend class FixedJoint;
  friend class Rigidbody;
  class RayQuery;

  physics_internal::Engine& engine() { return *engine_; }

  // Called by the components as they start and stop taking part, or change.
  void Join(Collider& collider);
  void Leave(Collider& collider);
  void Queue(Collider& collider);
  void Join(Rigidbody& body);
  void Leave(Rigidbody& body);
  void Queue(Rigidbody& body);
  void Join(FixedJoint& joint);
  void Leave(FixedJoint& joint);
  void Queue(FixedJoint& joint);

  // Stages of syncing (scene_sync.cpp).
  void ApplyMoves();
  void SyncCollider(Collider& collider);
  void Detach(Collider& collider);
  void AttachStatic(Collider& collider);
  void AttachTrigger(Collider& collider, Rigidbody& body);
  void AttachSolid(Collider& collider, Rigidbody& body);
  void MovedByGame(Rigidbody& body);
  void RebuildBody(Rigidbody& body);
  void AddToWorld(Rigidbody& body);
  void RemoveFromWorld(Rigidbody& body);
  void ConnectJoint(FixedJoint& joint);
  void DisconnectJoint(FixedJoint& joint);
  void RefreshFilters();
  Rigidbody* OwningBody(const Collider& collider) const;

  // Stages of a step (physics.cpp).
  void BeginStep(float seconds);
  void BeforeSubStep(float seconds, float progress);
  void EndStep();

  // Rays (raycast.cpp).
  void CastRay(RayQuery& query);

  World& world_;
  std::unique_ptr<physics_internal::Engine> engine_;
  std::unique_ptr<ContactTracker> contacts_;
  glm::vec3 gravity_{0, -9.81f, 0};
  LayerMatrix layers_;
  std::array<std::string, kLayerCount> layer_names_;
  bool filters_stale_ = false;
  std::uint64_t filter_version_ = 1;
  std::uint64_t next_serial_ = 1;
  float step_seconds_ = 0;

  std::vector<Rigidbody*> bodies_;  // taking part, parents before their children
  bool bodies_unordered_ = false;
  std::vector<Handle<Collider>> queued_colliders_;
  std::vector<Handle<Rigidbody>> queued_bodies_;
  std::vector<Handle<Object>> moved_objects_;  // kept between steps so that taking the moves allocates nothing
  std::vector<Handle<FixedJoint>> queued_joints_;
};

}  // namespace platform
