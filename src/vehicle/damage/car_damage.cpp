/*
 * Keeps a whole copy of the vertices of each listed mesh and of the collider, and moves the live
 * ones against it. Start takes the copies, so it has to run before the first hit. OnCollisionEnter
 * drops weak hits, turns the others into a push and sends it through DeformMesh for each mesh that
 * may dent, then for the collider. Update calls Repair while `repair` is set and `sleep` is clear:
 * a hit clears `sleep`, and Repair sets it again once the drawn vertices are near enough to their
 * whole places.
 */
#include "vehicle/damage/car_damage.h"

#include <algorithm>
#include <cmath>

#include "platform/math/random.h"
#include "platform/math/rotation.h"
#include "platform/physics/collision.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "vehicle/body/axles.h"
#include "vehicle/body/car_dynamics.h"
#include "vehicle/wheel/wheel.h"

namespace talvyn {

namespace {

constexpr float kImpulseScale = 0.1f;  // on top of `multiplier`
constexpr float kBodyTiltTurns = 3;    // a tilted body's dents turn by three times its tilt

bool NamedBody(const platform::Object& child) {
  return child.CompareTag("Body") || child.name() == "Body" || child.name() == "body";
}

// The renderer's mesh as its own copy, so that denting one car leaves every other car of its kind whole.
platform::Mesh& OwnMesh(platform::MeshRenderer& renderer) {
  renderer.sharedMesh = std::make_shared<platform::Mesh>(*renderer.sharedMesh);
  return *renderer.sharedMesh;
}

// Normals and bounds follow from the vertex positions, so both are worked out again after each
// change; otherwise lighting and culling would go by the old shape.
void Refresh(platform::Mesh& mesh, std::vector<glm::vec3> vertices) {
  mesh.SetVertices(std::move(vertices));
  mesh.RecalculateNormals();
  mesh.RecalculateBounds();
}

}  // namespace

void CarDamage::Start() {
  car_ = transform();
  body_ = object().GetComponent<platform::Rigidbody>();
  dynamics_ = object().GetComponent<CarDynamics>();
  FindMeshes();
  if (meshCollider)
    colliderVerts = std::vector<glm::vec3>(meshCollider->vertices().begin(), meshCollider->vertices().end());
  FindBody();
  const Axles* axles = object().GetComponent<Axles>();
  if (axles && !axles->allWheels.empty() && axles->allWheels.front()) {
    wheelLayer = axles->allWheels.front()->object().layer();
  }
  carLayer = object().layer();
}

void CarDamage::FindMeshes() {
  if (meshFilters.empty()) {
    for (platform::MeshRenderer* renderer : object().GetComponentsInChildren<platform::MeshRenderer>(true)) {
      if (!renderer->object().GetComponent<platform::Collider>()) meshFilters.emplace_back(*renderer);
    }
  }
  originalMeshData.clear();
  for (const auto& renderer : meshFilters) {
    if (renderer && renderer->sharedMesh) {
      originalMeshData.push_back(OwnMesh(*renderer).vertices());
    } else {
      // The empty entry keeps this list in step with meshFilters, since both are read with the
      // same index.
      originalMeshData.emplace_back();
    }
  }
}

void CarDamage::FindBody() {
  for (platform::Transform* child : transform().children()) {
    if (NamedBody(child->object())) GObody = child->object();
  }
  if (!GObody) return;
  const glm::vec3 angles = GObody->transform().localEulerAngles();
  // A body turned by 180 degrees about y gives -1, which reverses the push; an unturned one gives
  // 1.
  sign = std::cos(glm::radians(angles.y));
  if (angles.x != 0) rot = platform::AngleAxis(kBodyTiltTurns * angles.x, {1, 0, 0});
}

bool CarDamage::Deformable(const platform::MeshRenderer& mesh) const {
  // Meshes on the first wheel's layer are spared, unless the car shares that layer: then it can't
  // tell a wheel from the body, and every mesh may dent.
  return mesh.object().layer() != wheelLayer || wheelLayer == carLayer;
}

void CarDamage::OnCollisionEnter(const platform::Collision& collision) {
  if (collision.contacts.empty() || !car_) return;
  const glm::vec3 up = car_->up();
  const glm::vec3 normal = collision.contacts.front().normal;
  // The whole velocity shrinks the more the surface faces along the car's up axis. With YforceDamp
  // at 1, a flat landing (dot 1) leaves nothing and a wall (dot 0) leaves all of it.
  const glm::vec3 v = collision.relativeVelocity * (1 - YforceDamp * std::fabs(glm::dot(up, normal)));
  const float speed = glm::length(v);
  const float closeness = speed > 0 ? std::fabs(glm::dot(normal, v / speed)) : 0;
  // Speed times closeness is the part that goes into the surface: 8 m/s at closeness 0.5 makes 4,
  // below the default 5, so a grazing hit leaves no dent.
  if (speed * closeness < minForce) return;
  sleep = false;
  // With the default multiplier, 10 m/s becomes a push of 0.1 m.
  vec = car_->InverseTransformDirection(v) * multiplier * kImpulseScale;
  for (std::size_t i = 0; i < meshFilters.size(); ++i) {
    platform::MeshRenderer* renderer = meshFilters[i].get();
    if (!renderer || !renderer->sharedMesh || !Deformable(*renderer)) continue;
    std::vector<glm::vec3> points;
    for (const platform::ContactPoint& contact : collision.contacts) {
      points.push_back(renderer->transform().InverseTransformPoint(contact.point));
    }
    std::vector<glm::vec3> vertices = renderer->sharedMesh->vertices();
    DeformMesh(vertices, originalMeshData[i], points, vec, closeness, rot, sign);
    Refresh(*renderer->sharedMesh, std::move(vertices));
  }
  DentCollider(collision.contacts, vec, closeness);
}

void CarDamage::DentCollider(std::span<const platform::ContactPoint> contacts, glm::vec3 impulse, float closeness) {
  if (!meshCollider) return;
  std::vector<glm::vec3> points;
  for (const platform::ContactPoint& contact : contacts) {
    points.push_back(meshCollider->transform().InverseTransformPoint(contact.point));
  }
  std::vector<glm::vec3> vertices(meshCollider->vertices().begin(), meshCollider->vertices().end());
  DeformMesh(vertices, colliderVerts, points, impulse, closeness, glm::quat(1, 0, 0, 0), 1);
  std::vector<std::uint32_t> triangles(meshCollider->triangles().begin(), meshCollider->triangles().end());
  meshCollider->SetMesh(std::move(vertices), std::move(triangles));
  ResetCenterOfMass();
}

void CarDamage::DeformMesh(std::vector<glm::vec3>& vertices, std::span<const glm::vec3> original,
                           std::span<const glm::vec3> contacts, glm::vec3 impulse, float closeness, glm::quat turn,
                           float side) {
  platform::Random& random = world().random();
  for (const glm::vec3& point : contacts) {
    for (std::size_t v = 0; v < vertices.size(); ++v) {
      const float distance = glm::distance(vertices[v], point);
      // Leaving out vertices at the radius or beyond keeps the falloff below positive, and a
      // radius of 0 leaves out all of them before the division. With the default 0.5, a vertex
      // 0.25 m away gets half the push.
      if (distance >= deformRadius) continue;
      const glm::vec3 push = impulse * (deformRadius - distance) / deformRadius * closeness;
      vertices[v] += turn * (push + random.OnUnitSphere() * deformNoise) * side;
      if (maxDeform > 0 && v < original.size()) {
        const glm::vec3 dent = vertices[v] - original[v];
        const float depth = glm::length(dent);
        // The dent keeps its direction and loses only length: 0.8 m with a limit of 0.5 is scaled
        // by 0.625. As this runs after each contact, many contacts or repeated hits can't add up
        // past the limit.
        if (depth > maxDeform) vertices[v] = original[v] + dent * (maxDeform / depth);
      }
    }
  }
}

void CarDamage::ResetCenterOfMass() {
  if (body_ && dynamics_ && dynamics_->centerOfMass) body_->SetCenterOfMass(dynamics_->centerOfMass->localPosition());
}

void CarDamage::Update() {
  // A `repair` set while nothing is dented stays set, so the next hit starts to spring back
  // without another request.
  if (sleep || !repair || bounceBackSpeed <= 0) return;
  Repair(world().time().deltaTime);
}

void CarDamage::Repair(float dt) {
  bool whole = true;
  for (std::size_t i = 0; i < meshFilters.size(); ++i) {
    platform::MeshRenderer* renderer = meshFilters[i].get();
    if (!renderer || !renderer->sharedMesh) continue;
    std::vector<glm::vec3> vertices = renderer->sharedMesh->vertices();
    const std::vector<glm::vec3>& original = originalMeshData[i];
    for (std::size_t v = 0; v < vertices.size() && v < original.size(); ++v) {
      // Each frame closes a share of the gap that is left, 4 percent at 0.02 s and speed 2. The
      // steps shrink as the vertex gets near, so bounceBackSleepCap decides when it counts as
      // whole.
      vertices[v] += (original[v] - vertices[v]) * dt * bounceBackSpeed;
      if (glm::distance(vertices[v], original[v]) > bounceBackSleepCap) whole = false;
    }
    Refresh(*renderer->sharedMesh, std::move(vertices));
  }
  if (meshCollider) {
    std::vector<std::uint32_t> triangles(meshCollider->triangles().begin(), meshCollider->triangles().end());
    meshCollider->SetMesh(colliderVerts, std::move(triangles));
    ResetCenterOfMass();
  }
  sleep = whole;
  // A finished repair uses up the request; later dents stay until `repair` is set again.
  if (sleep) repair = false;
}

}  // namespace talvyn
