#include "platform/physics/engine.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include "platform/physics/access.h"
#include "platform/physics/physics.h"

namespace platform::physics_internal {

namespace {

enum Role : int { kNone = 0, kColliderRole = 1, kBodyRole = 2 };

// Who takes part in a broadphase pair, as far as filtering goes.
struct Party {
  const Rigidbody* body = nullptr;
  bool dynamic = false;
  bool trigger = false;
};

Party PartyOf(const btCollisionObject& object) {
  if (const Rigidbody* body = BodyOf(object)) return {body, !StateOf(*body).kinematic, false};
  const Collider* collider = ColliderOf(object);
  const Rigidbody* body = collider ? StateOf(*collider).body : nullptr;
  return {body, body && !StateOf(*body).kinematic, !object.hasContactResponse()};
}

// Pairs the engine looks at: layers that meet, never two parts of one body, and as players expect: solid
// colliders meet when at least one is on a dynamic body; a trigger sees whatever has a body, kinematic or not.
struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
    if (!(proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) ||
        !(proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask)) {
      return false;
    }
    const Party a = PartyOf(*static_cast<const btCollisionObject*>(proxy0->m_clientObject));
    const Party b = PartyOf(*static_cast<const btCollisionObject*>(proxy1->m_clientObject));
    if (a.body && a.body == b.body) return false;
    if (a.trigger || b.trigger) return a.body || b.body;
    return a.dynamic || b.dynamic;
  }
};

// A body's compound may hold colliders on several layers: each pair of parts must meet in the matrix.
bool PartsMeet(const btCollisionShape* shape0, const btCollisionShape* shape1) {
  const Collider* a = ColliderOf(shape0);
  const Collider* b = ColliderOf(shape1);
  if (!a || !b || !StateOf(*a).takingPart()) return false;  // a placeholder
  return !StateOf(*a).physics->GetIgnoreLayerCollision(StateOf(*a).layer, StateOf(*b).layer);
}

const PhysicMaterial* MaterialOf(const btCollisionObjectWrapper* wrapper) {
  // A triangle of a mesh or a part of a compound stands below the shape that names the collider.
  for (; wrapper; wrapper = wrapper->m_parent) {
    if (const Collider* collider = ColliderOf(wrapper->getCollisionShape())) return collider->sharedMaterial().get();
  }
  return nullptr;
}

// Surfaces meet with the mean of their friction and of their bounciness.
bool CombineSurfaces(btManifoldPoint& point, const btCollisionObjectWrapper* wrapper0, int, int,
                     const btCollisionObjectWrapper* wrapper1, int, int) {
  static const PhysicMaterial kDefault;
  const PhysicMaterial& a = MaterialOf(wrapper0) ? *MaterialOf(wrapper0) : kDefault;
  const PhysicMaterial& b = MaterialOf(wrapper1) ? *MaterialOf(wrapper1) : kDefault;
  point.m_combinedFriction = (a.dynamicFriction + b.dynamicFriction) / 2;
  point.m_combinedRestitution = (a.bounciness + b.bounciness) / 2;
  return true;
}

void Aabb(const btCollisionObject& object, btVector3& min, btVector3& max) {
  object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
}

// The pools of contact manifolds and collision algorithms are made, and every element written, up front:
// the library's 4096 of each come to 4.4 MB. A busy highway or room keeps some dozens of pairs in touch;
// past the pool, the dispatcher takes more from the heap.
btDefaultCollisionConstructionInfo PoolSizes() {
  constexpr int kPooled = 512;
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kPooled;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kPooled;
  return info;
}

}  // namespace

Engine::Engine()
    : configuration(std::make_unique<btDefaultCollisionConfiguration>(PoolSizes())),
      dispatcher(std::make_unique<btCollisionDispatcher>(configuration.get())),
      broadphase(std::make_unique<btDbvtBroadphase>()),
      filter(std::make_unique<PairFilter>()),
      solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamics(std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                         configuration.get())) {
  broadphase->getOverlappingPairCache()->setOverlapFilterCallback(filter.get());
  dynamics->setForceUpdateAllAabbs(false);  // a sleeping body keeps its bounds
  // Friction along two fixed directions per contact: with one, a box resting on a triangle mesh creeps by
  // millimetres in ten seconds; with two, by hundredths.
  dynamics->getSolverInfo().m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
  // Bullet keeps these three hooks in globals; every world sets the same functions, which hold no state.
  gContactAddedCallback = CombineSurfaces;
  gCompoundChildShapePairCallback = PartsMeet;
  gCompoundCompoundChildShapePairCallback = PartsMeet;
}

Engine::~Engine() = default;

void Engine::AddLoose(btCollisionObject& object, LayerMask group, LayerMask mask) {
  btVector3 min, max;
  Aabb(object, min, max);
  object.setBroadphaseHandle(broadphase->createProxy(min, max, object.getCollisionShape()->getShapeType(), &object,
                                                     static_cast<int>(group), static_cast<int>(mask),
                                                     dispatcher.get()));
}

void Engine::MoveLoose(btCollisionObject& object) {
  btVector3 min, max;
  Aabb(object, min, max);
  broadphase->setAabb(object.getBroadphaseHandle(), min, max, dispatcher.get());
}

void Engine::RemoveLoose(btCollisionObject& object) {
  btBroadphaseProxy* proxy = object.getBroadphaseHandle();
  if (!proxy) return;
  broadphase->getOverlappingPairCache()->cleanProxyFromPairs(proxy, dispatcher.get());
  broadphase->destroyProxy(proxy, dispatcher.get());
  object.setBroadphaseHandle(nullptr);
}

void Tag(btCollisionObject& object, Collider& collider) {
  object.setUserPointer(&collider);
  object.setUserIndex(kColliderRole);
}

void Tag(btCollisionObject& object, Rigidbody& body) {
  object.setUserPointer(&body);
  object.setUserIndex(kBodyRole);
}

Collider* ColliderOf(const btCollisionObject& object) {
  return object.getUserIndex() == kColliderRole ? static_cast<Collider*>(object.getUserPointer()) : nullptr;
}

Rigidbody* BodyOf(const btCollisionObject& object) {
  return object.getUserIndex() == kBodyRole ? static_cast<Rigidbody*>(object.getUserPointer()) : nullptr;
}

Collider* ColliderOf(const btCollisionShape* shape) {
  return shape ? static_cast<Collider*>(shape->getUserPointer()) : nullptr;
}

Collider* ColliderAt(const btCollisionObject& object, int child_index) {
  if (Collider* collider = ColliderOf(object)) return collider;
  if (!BodyOf(object)) return nullptr;
  const auto& compound = *static_cast<const btCompoundShape*>(object.getCollisionShape());
  if (child_index < 0 || child_index >= compound.getNumChildShapes()) return nullptr;
  return ColliderOf(compound.getChildShape(child_index));
}

}  // namespace platform::physics_internal
