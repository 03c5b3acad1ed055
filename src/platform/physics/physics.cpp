#include "platform/physics/physics.h"

#include <btBulletDynamicsCommon.h>

namespace platform {

// Bullet's world and the parts it is made of, in the order they must be destroyed last to first.
struct Physics::Engine {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
};

Physics::Physics(World& world) : world_(world), engine_(std::make_unique<Engine>()) { SetGravity(gravity_); }

Physics::~Physics() = default;

void Physics::Step(float seconds) {
  // Two sub-steps: a car sliding sideways at 80 m/s passes thin walls at one.
  engine_->dynamics.stepSimulation(seconds, 2, seconds / 2);
}

void Physics::DispatchEvents() {}

void Physics::SetGravity(glm::vec3 gravity) {
  gravity_ = gravity;
  engine_->dynamics.setGravity(btVector3(gravity.x, gravity.y, gravity.z));
}

}  // namespace platform
