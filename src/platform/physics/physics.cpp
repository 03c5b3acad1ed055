/*
 * Advances the simulation by one fixed step and holds the world-wide gravity, layer rules and
 * layer names. A step syncs the engine with the scene, then for each sub-step prepares the bodies,
 * runs Bullet and gathers contacts, and lastly writes the new poses back to the transforms. The
 * stages share each body's BodyState: forces summed there act through every sub-step and are
 * cleared at the end. Events wait in the contact tracker until DispatchEvents.
 */
#include "platform/physics/physics.h"

#include <btBulletDynamicsCommon.h>

#include <cassert>

#include "platform/physics/access.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/contacts.h"
#include "platform/physics/engine.h"
#include "platform/scene/world.h"

namespace platform {

using namespace physics_internal;

namespace {

BodyPose Blend(const BodyPose& from, const BodyPose& to, float progress) {
  return {glm::mix(from.position, to.position, progress), glm::slerp(from.rotation, to.rotation, progress)};
}

// The steady turn that takes `from` to `to` in `seconds`, rad/s.
glm::vec3 TurnRate(glm::quat from, glm::quat to, float seconds) {
  glm::quat turn = to * glm::conjugate(from);
  if (turn.w < 0) turn = -turn;  // the short way round
  const glm::vec3 axis(turn.x, turn.y, turn.z);
  const float sine = glm::length(axis);
  // The vector part's length is the sine of half the angle; near zero there is no axis to divide
  // by.
  if (sine < 1e-7f) return glm::vec3(0);
  // atan2 gives half the angle, hence the doubling: a quarter turn has sine and w both 0.707, so
  // over 0.02 s it is 2 * 0.785 / 0.02 = 78.5 rad/s.
  return axis / sine * (2 * std::atan2(sine, turn.w) / seconds);
}

}  // namespace

Physics::Physics(World& world)
    : world_(world), engine_(std::make_unique<Engine>()), contacts_(std::make_unique<ContactTracker>()) {
  engine_->dynamics->setGravity(ToBullet(gravity_));
  layer_names_[0] = "Default";
}

Physics::~Physics() = default;

// --- The step ---

void Physics::Step(float seconds) {
  SyncTransforms();
  // No time still syncs the scene, but gathered forces stay and the divisions by the step's length
  // never meet zero.
  if (seconds <= 0) return;
  BeginStep(seconds);
  const float sub_step = seconds / kSubSteps;
  for (int i = 0; i < kSubSteps; ++i) {
    BeforeSubStep(sub_step, static_cast<float>(i + 1) / kSubSteps);
    // A sub-step limit of 0 makes Bullet take one step of exactly this length, with no remainder
    // carried over.
    engine_->dynamics->stepSimulation(sub_step, 0, sub_step);
    contacts_->Gather(*engine_->dispatcher);
  }
  EndStep();
  contacts_->EndStep();
}

void Physics::DispatchEvents() { contacts_->Dispatch(); }

void Physics::BeginStep(float seconds) {
  step_seconds_ = seconds;
  for (Rigidbody* body : bodies_) {
    BodyState& state = StateOf(*body);
    state.previous = state.current;
    if (state.kinematic && state.inWorld) state.moveFrom = state.ObjectPose();
  }
}

void Physics::BeforeSubStep(float seconds, float progress) {
  for (Rigidbody* body : bodies_) {
    BodyState& state = StateOf(*body);
    if (!state.inWorld) continue;
    btRigidBody& engine_body = *state.body;
    if (state.kinematic) {
      // Bullet takes a kinematic body's velocity from how far it moved since the last sub-step.
      engine_body.setWorldTransform(ToBullet(state.CenterFrame(Blend(state.moveFrom, state.moveTo, progress))));
      // Whole travel over whole step, the same in each sub-step: 1 m in 0.02 s is 50 m/s.
      state.startVelocity = (state.moveTo.position - state.moveFrom.position) / step_seconds_;
      state.startAngularVelocity = TurnRate(state.moveFrom.rotation, state.moveTo.rotation, step_seconds_);
    } else {
      if (engine_body.isActive()) {
        // Bullet clears applied forces after stepSimulation, so the sums are applied again in each
        // sub-step.
        engine_body.applyCentralForce(ToBullet(state.force));
        engine_body.applyTorque(ToBullet(state.torque));
        // Dividing cannot turn the motion round, however large the drag: drag 2 over 0.01 s leaves
        // 1/1.02 of the velocity.
        engine_body.setLinearVelocity(engine_body.getLinearVelocity() / (1 + seconds * state.drag));
        engine_body.setAngularVelocity(engine_body.getAngularVelocity() / (1 + seconds * state.angularDrag));
      }
      // Taken after drag and before the engine's step, so it is the velocity from before any
      // collision in this sub-step.
      state.startVelocity = FromBullet(engine_body.getLinearVelocity());
      state.startAngularVelocity = FromBullet(engine_body.getAngularVelocity());
    }
    state.startCenter = FromBullet(engine_body.getCenterOfMassPosition());
    if (engine_body.isActive()) state.MoveTriggers(*engine_);
  }
}

void Physics::EndStep() {
  // Parents first: writing a parent's pose moves its children's transforms.
  for (Rigidbody* body : bodies_) {
    BodyState& state = StateOf(*body);
    // Cleared ahead of the inWorld check, so forces on a body outside the world do not pile up.
    state.force = state.torque = glm::vec3(0);
    if (!state.inWorld) continue;
    if (state.kinematic) {
      // The target is kept, so a body given no new one stands still in the next step.
      state.current = state.moveFrom = state.moveTo;
      continue;
    }
    const BodyPose pose = state.ObjectPose();
    if (pose == state.current) continue;  // asleep
    body->transform().SetPositionAndRotation(pose.position, pose.rotation);
    state.current = pose;
  }
  // Those writes are ours; only the game's moves must reach the next sync.
  world_.ForgetMovedObjects();
}

// --- Settings ---

void Physics::SetGravity(glm::vec3 gravity) {
  gravity_ = gravity;
  engine_->dynamics->setGravity(ToBullet(gravity));
  for (Rigidbody* body : bodies_) {
    // Bullet's setGravity passes over sleeping bodies, and a body may have useGravity off, so each
    // is updated by itself.
    StateOf(*body).UpdateGravity(gravity);
    StateOf(*body).body->activate();  // a sleeping body falls when gravity comes back
  }
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  assert(a >= 0 && a < kLayerCount && b >= 0 && b < kLayerCount);
  if (layers_.Ignored(a, b) == ignore) return;
  layers_.Ignore(a, b, ignore);
  // Only marked here, so that several changes in a row can share one refresh.
  filters_stale_ = true;
}

void Physics::SetLayerName(int layer, std::string name) {
  assert(layer >= 0 && layer < kLayerCount);
  layer_names_[static_cast<std::size_t>(layer)] = std::move(name);
}

// Unnamed layers hold empty strings, so an empty name is refused before it can match one. Of two
// layers with the same name the lower is found.
int Physics::NameToLayer(std::string_view name) const {
  if (name.empty()) return -1;
  for (int layer = 0; layer < kLayerCount; ++layer) {
    if (layer_names_[static_cast<std::size_t>(layer)] == name) return layer;
  }
  return -1;
}

LayerMask Physics::GetMask(std::initializer_list<std::string_view> names) const {
  LayerMask mask = 0;
  for (std::string_view name : names) {
    if (const int layer = NameToLayer(name); layer >= 0) mask |= LayerBit(layer);
  }
  return mask;
}

}  // namespace platform
