#pragma once
// Bullet's world and the parts it is made of, and how our colliders and bodies are found from its objects.
//
// Static colliders and triggers are kept only in the broadphase, outside the world's own list of objects: the
// world walks that list several times a step, and 10,000 idle boxes would cost more than the bodies.

#include <memory>

#include "platform/physics/layers.h"

class btBroadphaseProxy;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btDbvtBroadphase;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;
struct btOverlapFilterCallback;

namespace platform {
class Collider;
class Rigidbody;
}  // namespace platform

namespace platform::physics_internal {

struct Engine {
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Static and trigger objects, in the broadphase only.
  void AddLoose(btCollisionObject& object, LayerMask group, LayerMask mask);
  void MoveLoose(btCollisionObject& object);
  void RemoveLoose(btCollisionObject& object);

  // Declared in the order they are built; destroyed last to first.
  std::unique_ptr<btDefaultCollisionConfiguration> configuration;
  std::unique_ptr<btCollisionDispatcher> dispatcher;
  std::unique_ptr<btDbvtBroadphase> broadphase;
  std::unique_ptr<btOverlapFilterCallback> filter;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<btDiscreteDynamicsWorld> dynamics;
};

// Our objects carry their collider or body in the user pointer, and which of the two in the user index.
void Tag(btCollisionObject& object, Collider& collider);
void Tag(btCollisionObject& object, Rigidbody& body);
Collider* ColliderOf(const btCollisionObject& object);
Rigidbody* BodyOf(const btCollisionObject& object);
// Shapes carry their collider in the user pointer (the compound of a body and a placeholder carry none).
Collider* ColliderOf(const btCollisionShape* shape);
// The collider of a contact or ray on `object`, given the child index a compound reports.
Collider* ColliderAt(const btCollisionObject& object, int child_index);

}  // namespace platform::physics_internal
