/*
 * Gives game code its hold on a body: settings live in a BodyState and are passed on to the Bullet
 * body it owns. Changes of mass reach a body in the world at once, while a change between
 * kinematic and dynamic is queued for the next sync. Mass getters and force calls sync first, so
 * that they work with up-to-date figures. Forces add up in the state until a step uses and clears
 * them; impulses change the velocity at once.
 */
#include "platform/physics/rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/physics/access.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/engine.h"
#include "platform/physics/physics.h"
#include "platform/scene/world.h"

namespace platform {

using namespace physics_internal;

namespace {

// Keeps the mass above zero, which Bullet takes to mean a body that cannot move.
constexpr float kLightest = 1e-7f;  // kg

// The inertia is three figures about the body's own axes, so the vector is turned into them,
// scaled and turned back. Unturned, inertia (1, 2, 1) makes (0, 3, 0) into (0, 6, 0).
glm::vec3 WorldInertiaTimes(const BodyState& state, glm::vec3 vector) {
  const glm::quat rotation = state.ObjectPose().rotation;
  return rotation * (state.inertia * (glm::conjugate(rotation) * vector));
}

}  // namespace

Rigidbody::Rigidbody() : state_(std::make_unique<BodyState>(*this)) {}

Rigidbody::~Rigidbody() = default;

// The physics pointer is followed only for a body that takes part; otherwise the state is returned
// as it stands.
BodyState& Rigidbody::Synced() const {
  if (state_->takingPart()) state_->physics->SyncTransforms();
  return *state_;
}

// --- Settings ---

float Rigidbody::mass() const { return state_->mass; }

void Rigidbody::SetMass(float mass) {
  // Clamped before the comparison, so setting 0 a second time counts as no change.
  mass = std::max(mass, kLightest);
  if (mass == state_->mass) return;
  state_->mass = mass;
  if (state_->inWorld) state_->UpdateMass(state_->physics->engine());
}

float Rigidbody::drag() const { return state_->drag; }
// A negative drag would bring the step's divisor, 1 + seconds * drag, below one and speed the body
// up.
void Rigidbody::SetDrag(float drag) { state_->drag = std::max(drag, 0.0f); }
float Rigidbody::angularDrag() const { return state_->angularDrag; }
void Rigidbody::SetAngularDrag(float drag) { state_->angularDrag = std::max(drag, 0.0f); }

bool Rigidbody::useGravity() const { return state_->useGravity; }

void Rigidbody::SetUseGravity(bool use) {
  if (use == state_->useGravity) return;
  state_->useGravity = use;
  if (!state_->takingPart()) return;
  state_->UpdateGravity(state_->physics->gravity());
  // A sleeping body would otherwise hang where it is when its gravity is turned on.
  state_->body->activate();
}

bool Rigidbody::isKinematic() const { return state_->kinematic; }

void Rigidbody::SetIsKinematic(bool kinematic) {
  if (kinematic == state_->kinematic) return;
  state_->kinematic = kinematic;
  state_->partsChanged = true;  // back into the world as the other kind
  if (state_->takingPart()) state_->physics->Queue(*this);
}

// --- Mass ---

glm::vec3 Rigidbody::centerOfMass() const { return Synced().center; }

void Rigidbody::SetCenterOfMass(glm::vec3 center) {
  // Remembered apart from the centre in use, until ResetCenterOfMass empties it and has the mass
  // figures worked out again.
  state_->setCenter = center;
  if (state_->inWorld) state_->ShiftCenter(state_->physics->engine(), center);
}

void Rigidbody::ResetCenterOfMass() {
  state_->setCenter.reset();
  if (state_->inWorld) state_->UpdateMass(state_->physics->engine());
}

glm::vec3 Rigidbody::worldCenterOfMass() const {
  const BodyState& state = Synced();
  // Outside the world the transform is the authority on the pose, not the Bullet body.
  if (!state.inWorld) return transform().position() + transform().rotation() * state.center;
  return FromBullet(state.body->getCenterOfMassPosition());
}

glm::vec3 Rigidbody::inertiaTensor() const { return Synced().inertia; }

void Rigidbody::SetInertiaTensor(glm::vec3 inertia) {
  state_->setInertia = inertia;
  if (state_->inWorld) state_->UpdateMass(state_->physics->engine());
}

void Rigidbody::ResetInertiaTensor() {
  state_->setInertia.reset();
  if (state_->inWorld) state_->UpdateMass(state_->physics->engine());
}

// --- Motion ---

glm::vec3 Rigidbody::velocity() const { return FromBullet(state_->body->getLinearVelocity()); }

void Rigidbody::SetVelocity(glm::vec3 velocity) {
  state_->body->setLinearVelocity(ToBullet(velocity));
  // Bullet does not wake a body when its velocity is set, so a sleeping one would stay put.
  state_->body->activate();
}

glm::vec3 Rigidbody::angularVelocity() const { return FromBullet(state_->body->getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(glm::vec3 velocity) {
  state_->body->setAngularVelocity(ToBullet(velocity));
  state_->body->activate();
}

// Spin adds speed with distance from the centre of mass: turning at (0, 1, 0) rad/s, a point 2 m
// along x gains (0, 0, -2) m/s.
glm::vec3 Rigidbody::GetPointVelocity(glm::vec3 world_point) const {
  return velocity() + glm::cross(angularVelocity(), world_point - worldCenterOfMass());
}

// A zero arm puts the force through the centre of mass, so it causes no turning.
void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) { ApplyForce(force, glm::vec3(0), mode); }

void Rigidbody::AddRelativeForce(glm::vec3 force, ForceMode mode) { AddForce(transform().rotation() * force, mode); }

void Rigidbody::AddForceAtPosition(glm::vec3 force, glm::vec3 position, ForceMode mode) {
  ApplyForce(force, position - worldCenterOfMass(), mode);
}

void Rigidbody::ApplyForce(glm::vec3 force, glm::vec3 arm, ForceMode mode) {
  BodyState& state = Synced();
  if (state.kinematic) return;
  // The two modes that disregard mass are multiplied by it, since Bullet divides by it later. At
  // 1000 kg an acceleration of 3 becomes a force of 3000 N. This comes before the torque is taken,
  // so that is scaled too.
  if (mode == ForceMode::kAcceleration || mode == ForceMode::kVelocityChange) force *= state.mass;
  if (mode == ForceMode::kForce || mode == ForceMode::kAcceleration) {
    state.force += force;
    state.torque += glm::cross(arm, force);
  } else {
    state.body->applyImpulse(ToBullet(force), ToBullet(arm));
  }
  // Needed for the gathered force to count: BeforeSubStep passes over sleeping bodies, and EndStep
  // then clears the sums.
  state.body->activate();
}

void Rigidbody::AddTorque(glm::vec3 torque, ForceMode mode) {
  BodyState& state = Synced();
  if (state.kinematic) return;
  // Inertia plays the part that mass has in ApplyForce, but depends on how the body is turned at
  // the moment.
  if (mode == ForceMode::kAcceleration || mode == ForceMode::kVelocityChange) torque = WorldInertiaTimes(state, torque);
  if (mode == ForceMode::kForce || mode == ForceMode::kAcceleration) {
    state.torque += torque;
  } else {
    state.body->applyTorqueImpulse(ToBullet(torque));
  }
  state.body->activate();
}

void Rigidbody::AddRelativeTorque(glm::vec3 torque, ForceMode mode) {
  AddTorque(transform().rotation() * torque, mode);
}

// --- Sleep ---

bool Rigidbody::IsSleeping() const { return state_->inWorld && !state_->body->isActive(); }

void Rigidbody::Sleep() {
  if (state_->kinematic) return;
  // Stopped first, so that the body does not resume its old motion when woken.
  state_->body->setLinearVelocity(btVector3(0, 0, 0));
  state_->body->setAngularVelocity(btVector3(0, 0, 0));
  state_->body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() { state_->body->activate(); }

// --- Drawing ---

RigidbodyInterpolation Rigidbody::interpolation() const { return state_->interpolation; }
void Rigidbody::SetInterpolation(RigidbodyInterpolation interpolation) { state_->interpolation = interpolation; }

// Blends between the poses of the last two steps, so drawing trails the simulation by up to one
// step: from x = 1 to x = 2, a blend of 0.25 gives 1.25. The clamp keeps a late frame from running
// past the latest pose.
BodyPose Rigidbody::InterpolatedPose(float blend) const {
  if (!state_->takingPart()) return {transform().position(), transform().rotation()};
  if (state_->interpolation == RigidbodyInterpolation::kNone) return state_->current;
  blend = std::clamp(blend, 0.0f, 1.0f);
  return {glm::mix(state_->previous.position, state_->current.position, blend),
          glm::slerp(state_->previous.rotation, state_->current.rotation, blend)};
}

// --- Taking part ---

bool Rigidbody::takingPart() const { return state_->takingPart(); }
// Physics keeps its Join and Leave private and befriends this class, not the base, which therefore
// reaches them through these overrides.
void Rigidbody::Join(Physics& physics) { physics.Join(*this); }
void Rigidbody::Leave(Physics& physics) { physics.Leave(*this); }

}  // namespace platform
