/*
 * Keeps a rigid body's Bullet object in step with its component: pose, compound shape, mass and
 * gravity. Bullet's frame sits at the centre of mass, so poses are converted on the way in and
 * out, and the compound's children are stored relative to that centre. UpdateMass combines the
 * solids' masses, moves the centre through ShiftCenter, then passes mass and inertia on through
 * UpdateMotion.
 */
#include "platform/physics/body_state.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/access.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/engine.h"

namespace platform {

using namespace physics_internal;

namespace {

// Below these for two seconds a body falls asleep. Bullet's own figures would stop a ball rolling at 0.8 m/s.
constexpr float kSleepSpeed = 0.1f;      // m/s
constexpr float kSleepTurnRate = 0.15f;  // rad/s

}  // namespace

BodyState::BodyState(Rigidbody& owner)
    : owner(owner), compound(std::make_unique<btCompoundShape>()), placeholder(std::make_unique<btEmptyShape>()) {
  // Must be added first: PlaceParts writes solid 0 to child 1.
  compound->addChildShape(btTransform::getIdentity(), placeholder.get());
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, compound.get(), ToBullet(inertia));
  info.m_linearSleepingThreshold = kSleepSpeed;
  info.m_angularSleepingThreshold = kSleepTurnRate;
  body = std::make_unique<btRigidBody>(info);
  // With this flag Bullet calls the global contact-added callback for this body's new contacts.
  body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
  Tag(*body, owner);
}

// Defaulted here because the header only forward declares the Bullet types that the unique_ptrs
// delete.
BodyState::~BodyState() = default;

BodyPose BodyState::CenterFrame(const BodyPose& object_pose) const {
  return Compose(object_pose, {center, glm::quat(1, 0, 0, 0)});
}

// Undoes CenterFrame. With center (0, 1, 0) and a quarter turn about z the turned offset is (-1,
// 0, 0), so a body frame at the origin gives an object at (1, 0, 0).
BodyPose BodyState::ObjectPose() const {
  BodyPose frame = PoseFromBullet(body->getWorldTransform());
  frame.position -= frame.rotation * center;
  return frame;
}

void BodyState::Teleport(Engine& engine, const BodyPose& object_pose) {
  const btTransform frame = ToBullet(CenterFrame(object_pose));
  body->setWorldTransform(frame);
  body->setInterpolationWorldTransform(frame);
  // The world-space inertia depends on the rotation just set.
  body->updateInertiaTensor();
  body->activate();
  if (inWorld) engine.dynamics->updateSingleAabb(body.get());
  // All four poses jump together, so neither drawing between steps nor a kinematic move sweeps
  // across the gap.
  previous = current = moveFrom = moveTo = object_pose;
  MoveTriggers(engine);
}

void BodyState::MoveTriggers(Engine& engine) {
  if (triggers.empty()) return;
  const BodyPose pose = ObjectPose();
  for (Collider* trigger : triggers) {
    btCollisionObject& object = *StateOf(*trigger).object;
    // A trigger's local pose is relative to the object, not to the centre of mass, hence
    // ObjectPose above.
    object.setWorldTransform(ToBullet(Compose(pose, StateOf(*trigger).local)));
    engine.MoveLoose(object);
  }
}

void BodyState::ShiftCenter(Engine& engine, glm::vec3 new_center) {
  const glm::vec3 shift = new_center - center;
  if (shift == glm::vec3(0)) return;  // also when set again unchanged: a resting body must not creep
  for (int i = 0; i < compound->getNumChildShapes(); ++i) {
    btTransform child = compound->getChildTransform(i);
    // Children move against the shift and the body frame moves with it, so the shape stays put in
    // the world. For a shift of (1, 0, 0) a child at the origin goes to (-1, 0, 0).
    child.setOrigin(child.getOrigin() - ToBullet(shift));
    // Passing false puts off the bounds, which are recalculated once after the loop.
    compound->updateChildTransform(i, child, false);
  }
  compound->recalculateLocalAabb();

  btTransform frame = body->getWorldTransform();
  const btVector3 world_shift = frame.getBasis() * ToBullet(shift);
  frame.setOrigin(frame.getOrigin() + world_shift);
  body->setWorldTransform(frame);
  body->setInterpolationWorldTransform(frame);
  // The new centre is another point of a turning body and has its own velocity. At 2 rad/s about
  // z, a world shift of 1 m along x adds 2 m/s along y.
  body->setLinearVelocity(body->getLinearVelocity() + body->getAngularVelocity().cross(world_shift));
  center = new_center;
  ForgetContacts(engine);
  for (FixedJoint* joint : joints) UpdateEngineFrames(StateOf(*joint));
}

void BodyState::PlaceParts(Engine& engine) {
  // Child 0 is the placeholder.
  for (std::size_t i = 0; i < solids.size(); ++i) {
    BodyPose child = StateOf(*solids[i]).local;
    child.position -= center;
    compound->updateChildTransform(static_cast<int>(i) + 1, ToBullet(child), false);
  }
  compound->recalculateLocalAabb();
  ForgetContacts(engine);
}

void BodyState::ForgetContacts(Engine& engine) {
  if (!inWorld) return;
  for (int i = 0; i < engine.dispatcher->getNumManifolds(); ++i) {
    btPersistentManifold& manifold = *engine.dispatcher->getManifoldByIndexInternal(i);
    if (manifold.getBody0() == body.get() || manifold.getBody1() == body.get()) manifold.clearManifold();
  }
  engine.dynamics->updateSingleAabb(body.get());
}

void BodyState::UpdateMass(Engine& engine) {
  thread_local std::vector<MassPiece> pieces;  // kept: a fuel tank's body changes its mass every step
  pieces.clear();
  for (Collider* solid : solids) {
    const ColliderState& part = StateOf(*solid);
    MassPiece piece = part.shape.mass;
    // Takes the piece from the shape's axes to the object's, so that all pieces share one frame
    // when combined.
    piece.centre = part.local.position + part.local.rotation * piece.centre;
    piece.rotation = part.local.rotation * piece.rotation;
    pieces.push_back(piece);
  }
  const MassProperties found = CombineMass(pieces, mass);
  // A centre or inertia that was set wins over the computed one.
  ShiftCenter(engine, setCenter.value_or(found.centerOfMass));
  inertia = setInertia.value_or(found.inertia);
  UpdateMotion();
}

void BodyState::UpdateMotion() {
  // A mass of 0 marks a body static in Bullet; kinematic bodies take that mass but must not stay static.
  body->setMassProps(kinematic ? 0 : mass, kinematic ? btVector3(0, 0, 0) : ToBullet(inertia));
  // Both bits are cleared before the kinematic one is put back, so a change of kind leaves no old
  // flag behind.
  const int moving =
      body->getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  body->setCollisionFlags(kinematic ? moving | btCollisionObject::CF_KINEMATIC_OBJECT : moving);
  if (kinematic) {
    body->forceActivationState(DISABLE_DEACTIVATION);
  } else if (body->getActivationState() == DISABLE_DEACTIVATION) {
    // Forced, because setActivationState does not leave DISABLE_DEACTIVATION. The condition keeps
    // a mass update from waking a dynamic body that sleeps.
    body->forceActivationState(ACTIVE_TAG);
  }
  body->updateInertiaTensor();
}

void BodyState::UpdateGravity(glm::vec3 gravity) {
  if (useGravity) {
    body->setFlags(body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body->setGravity(ToBullet(gravity));
  } else {
    // Without this flag Bullet would give the body the world's gravity again when it is added to
    // the world.
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body->setGravity(btVector3(0, 0, 0));
  }
}

}  // namespace platform
