/*
 * Builds a kinematic double of a car in another world and moves it between the last two poses it
 * was given. Make copies the solid colliders once, so later changes to the car's shape do not
 * reach the double. Follow hands in a new pose ahead of the frame's physics steps, and FixedUpdate
 * then places the body by each step's own time. Both must use the clock of the double's world, or
 * the share between the poses means nothing.
 */
#include "online/room/server_map/car_stand_in.h"

#include <algorithm>

#include "platform/physics/mesh_collider.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace talvyn {

namespace {

using platform::Collider;
using platform::Object;
using platform::ShapeDesc;

// A car whose template has no solid shape still pushes like a small car: a box round its origin.
constexpr glm::vec3 kFallbackSize{1.8f, 1.4f, 4.2f};  // m
constexpr glm::vec3 kFallbackCenter{0, 0.7f, 0};      // m

void CopyShape(const Collider& from, Object& into) {
  const ShapeDesc& shape = from.shape();
  switch (shape.kind) {
    case ShapeDesc::Kind::kBox: {
      auto& box = into.AddComponent<platform::BoxCollider>();
      box.SetCenter(shape.center);
      box.SetSize(shape.size);
      break;
    }
    case ShapeDesc::Kind::kSphere: {
      auto& sphere = into.AddComponent<platform::SphereCollider>();
      sphere.SetCenter(shape.center);
      sphere.SetRadius(shape.radius);
      break;
    }
    case ShapeDesc::Kind::kCapsule: {
      auto& capsule = into.AddComponent<platform::CapsuleCollider>();
      capsule.SetCenter(shape.center);
      capsule.SetRadius(shape.radius);
      capsule.SetHeight(shape.height);
      capsule.SetDirection(shape.direction);
      break;
    }
    case ShapeDesc::Kind::kMesh: {
      auto& mesh = into.AddComponent<platform::MeshCollider>();
      mesh.SetSharedMesh(shape.mesh);
      mesh.SetConvex(true);  // a moving body takes a mesh as its hull anyway
      break;
    }
  }
}

// The car's solid colliders: its body's, not its triggers nor those of another body below it (a trailer).
std::vector<Collider*> BodyColliders(const Object& car) {
  const platform::Rigidbody* body = car.GetComponent<platform::Rigidbody>();
  std::vector<Collider*> solid = car.GetComponentsInChildren<Collider>();
  // The nearest body above a collider decides whose it is, so a trailer's colliders drop out even
  // though they hang below the car.
  std::erase_if(solid, [&](const Collider* c) {
    return c->isTrigger() || c->object().GetComponentInParent<platform::Rigidbody>() != body;
  });
  return solid;
}

// The shape of `car` on `stand_in`, each collider placed relative to the car's root as on the car.
void CopyShapes(const Object& car, Object& stand_in) {
  const std::vector<Collider*> solid = BodyColliders(car);
  if (solid.empty()) {
    auto& box = stand_in.AddComponent<platform::BoxCollider>();
    box.SetCenter(kFallbackCenter);
    box.SetSize(kFallbackSize);
    return;
  }
  const platform::Transform& root = car.transform();
  for (const Collider* collider : solid) {
    const platform::Transform& at = collider->transform();
    if (&at == &root) {
      CopyShape(*collider, stand_in);
      continue;
    }
    Object& part = stand_in.world().CreateObject(at.object().name(), &stand_in.transform());
    // Parts take the root's layer, whatever layer the collider had on the car, so the whole double
    // collides as one.
    part.SetLayer(stand_in.layer());
    part.transform().SetLocalPositionAndRotation(root.InverseTransformPoint(at.position()),
                                                 glm::inverse(root.rotation()) * at.rotation());
    part.transform().SetLocalScale(at.lossyScale() / root.lossyScale());
    CopyShape(*collider, part);
  }
}

}  // namespace

CarStandIn& CarStandIn::Make(platform::World& copy, const Object& car) {
  Object& stand_in = copy.CreateObject(car.name());
  stand_in.SetLayer(car.layer());
  const glm::vec3 position = car.transform().position();
  const glm::quat rotation = car.transform().rotation();
  stand_in.transform().SetPositionAndRotation(position, rotation);
  CopyShapes(car, stand_in);
  auto& body = stand_in.AddComponent<platform::Rigidbody>();
  // A kinematic body is moved by its pose alone: hits do not push it off the car's path, and it
  // still pushes what it meets.
  body.SetIsKinematic(true);
  body.SetUseGravity(false);
  auto& follower = stand_in.AddComponent<CarStandIn>();
  // With both poses equal the body stands still until the first Follow, which then has a real pose
  // to start from.
  follower.from_ = follower.to_ = {copy.time().time, position, rotation};
  return follower;
}

// Times should not run backwards: without a positive span FixedUpdate goes straight to the newest
// pose.
void CarStandIn::Follow(double at, glm::vec3 position, glm::quat rotation) {
  from_ = to_;
  to_ = {at, position, rotation};
}

void CarStandIn::FixedUpdate() {
  const double span = to_.at - from_.at;
  // With poses at 10.00 and 10.04 s, a step at 10.01 s gives a share of 0.25. The clamp keeps a
  // step outside the span on the nearer end instead of running past it, and equal times give 1 and
  // so avoid a division by zero.
  const float share =
      span > 0 ? static_cast<float>(std::clamp((world().time().fixedTime - from_.at) / span, 0.0, 1.0)) : 1.0f;
  transform().SetPositionAndRotation(glm::mix(from_.position, to_.position, share),
                                     glm::slerp(from_.rotation, to_.rotation, share));
}

}  // namespace talvyn
