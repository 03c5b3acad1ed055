#pragma once
// Conversions between our vectors and Bullet's, for the physics sources, which include Bullet's headers first.
// Templates take Bullet's types only where they are used, so this header needs none of Bullet's.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/body_pose.h"

class btQuaternion;
class btTransform;
class btVector3;

namespace platform::physics_internal {

template <class V = btVector3>
V ToBullet(glm::vec3 v) {
  return V(v.x, v.y, v.z);
}

template <class Q = btQuaternion>
Q ToBullet(glm::quat q) {
  return Q(q.x, q.y, q.z, q.w);
}

template <class T = btTransform>
T ToBullet(const BodyPose& pose) {
  return T(ToBullet(pose.rotation), ToBullet(pose.position));
}

template <class V>
glm::vec3 FromBullet(const V& v) {
  return {v.x(), v.y(), v.z()};
}

template <class T>
BodyPose PoseFromBullet(const T& transform) {
  const auto q = transform.getRotation();
  return {FromBullet(transform.getOrigin()), glm::quat(q.w(), q.x(), q.y(), q.z())};
}

// Pose arithmetic: `Compose(a, b)` is b expressed in a's frame, taken to the world.
inline BodyPose Compose(const BodyPose& a, const BodyPose& b) {
  return {a.position + a.rotation * b.position, a.rotation * b.rotation};
}
inline BodyPose Inverse(const BodyPose& pose) {
  const glm::quat back = glm::conjugate(pose.rotation);
  return {back * -pose.position, back};
}

}  // namespace platform::physics_internal
