/*
 * Turns a collider's description into a Bullet shape scaled to world units, together with its
 * volume, its inertia per unit of mass and the sizes that ray tests need. BuildShape picks a
 * builder by kind, then ties the result to its collider through the user pointer. Scale is baked
 * in, so a change of scale needs a new shape. RayTest later works from the stored sizes, or from a
 * mesh's triangle tree, which is kept even when contacts use the convex hull.
 */
#include "platform/physics/shapes.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <numbers>

#include "platform/physics/bullet_math.h"

namespace platform::physics_internal {

namespace {

constexpr float kSmallest = 0.0005f;  // m: a thinner shape is made this thick
// Bullet rounds convex shapes by a margin. Boxes keep their size with it as long as it fits inside; a hull
// grows by it, so it stays small.
constexpr float kBoxMargin = 0.04f;    // m
constexpr float kHullMargin = 0.005f;  // m

}  // namespace

// Each member refers to those above it: the tree reads the arrays, which point into the vertices
// and the source's indices. Members are destroyed in reverse, so this order has to stay, and the
// vertices must not be resized once the arrays exist.
struct TriangleMesh {
  std::shared_ptr<const MeshData> source;  // its triangle indices
  std::vector<glm::vec3> vertices;         // scaled
  std::unique_ptr<btTriangleIndexVertexArray> arrays;
  std::unique_ptr<btBvhTriangleMeshShape> tree;
};

// Defined here, where TriangleMesh and the Bullet shapes are complete types, as the unique_ptr
// members need for deletion.
BuiltShape::BuiltShape() = default;
BuiltShape::~BuiltShape() = default;
BuiltShape::BuiltShape(BuiltShape&&) noexcept = default;
BuiltShape& BuiltShape::operator=(BuiltShape&&) noexcept = default;

btCollisionShape* BuiltShape::collision() const {
  // A hull mesh has both a primitive and a tree; the primitive wins, so contacts use the hull.
  if (primitive) return primitive.get();
  return mesh ? mesh->tree.get() : nullptr;
}

namespace {

// Inertia is per unit of mass: half sizes (1,2,3) give volume 48 and an x value of (4 + 9) / 3 =
// 4.33.
MassPiece BoxMass(glm::vec3 half) {
  const glm::vec3 h2 = half * half;
  return {.volume = 8 * half.x * half.y * half.z,
          .unitInertia = glm::vec3(h2.y + h2.z, h2.x + h2.z, h2.x + h2.y) / 3.0f};
}

MassPiece SphereMass(float radius) {
  return {.volume = 4.0f / 3.0f * std::numbers::pi_v<float> * radius * radius * radius,
          .unitInertia = glm::vec3(0.4f * radius * radius)};
}

// A cylinder of length 2 × half_segment with two half balls at its ends.
MassPiece CapsuleMass(float radius, float half_segment, int axis) {
  // Cylinder and ball share the mass by volume. The extra terms in `across` shift the half balls
  // out to the cylinder's ends. With no segment both values become 0.4 r², a sphere's. The radius
  // must be above zero, or the division fails.
  const float r2 = radius * radius;
  const float length = 2 * half_segment;
  const float cylinder = std::numbers::pi_v<float> * r2 * length;
  const float ball = SphereMass(radius).volume;
  const float volume = cylinder + ball;
  const float along = (cylinder * r2 / 2 + ball * 0.4f * r2) / volume;
  const float across = (cylinder * (r2 / 4 + length * length / 12) +
                        ball * (0.4f * r2 + length * length / 4 + 3 * length * radius / 8)) /
                       volume;
  glm::vec3 inertia(across);
  inertia[axis] = along;
  return {.volume = volume, .unitInertia = inertia};
}

void BuildBox(const ShapeDesc& desc, glm::vec3 scale, BuiltShape& shape) {
  // The absolute value allows for mirrored scales, and the lower limit for flat boxes.
  shape.halfExtents = glm::max(glm::abs(desc.size * scale) / 2.0f, glm::vec3(kSmallest));
  auto box = std::make_unique<btBoxShape>(ToBullet(shape.halfExtents));
  const float smallest = std::min({shape.halfExtents.x, shape.halfExtents.y, shape.halfExtents.z});
  // Keeps the margin inside thin boxes: a smallest half size of 0.02 gives 0.01, while 0.5 gives
  // the full 0.04.
  box->setMargin(std::min(kBoxMargin, smallest / 2));
  shape.mass = BoxMass(shape.halfExtents);
  shape.primitive = std::move(box);
}

void BuildSphere(const ShapeDesc& desc, glm::vec3 scale, BuiltShape& shape) {
  const glm::vec3 s = glm::abs(scale);
  // A sphere cannot be stretched, so the largest axis decides: radius 0.5 at scale (1,2,3) becomes
  // 1.5.
  shape.radius = std::max(std::abs(desc.radius) * std::max({s.x, s.y, s.z}), kSmallest);
  shape.primitive = std::make_unique<btSphereShape>(shape.radius);
  shape.mass = SphereMass(shape.radius);
}

void BuildCapsule(const ShapeDesc& desc, glm::vec3 scale, BuiltShape& shape) {
  const glm::vec3 s = glm::abs(scale);
  shape.axis = std::clamp(desc.direction, 0, 2);
  float across = 0;
  for (int axis = 0; axis < 3; ++axis) {
    if (axis != shape.axis) across = std::max(across, s[axis]);
  }
  shape.radius = std::max(std::abs(desc.radius) * across, kSmallest);
  // The height includes the round ends: height 2 and radius 0.5 leave a half segment of 0.5. A
  // height below the diameter leaves 0, a ball.
  shape.halfSegment = std::max(std::abs(desc.height) * s[shape.axis] / 2 - shape.radius, 0.0f);
  const float segment = 2 * shape.halfSegment;
  switch (shape.axis) {
    case 0:
      shape.primitive = std::make_unique<btCapsuleShapeX>(shape.radius, segment);
      break;
    case 1:
      shape.primitive = std::make_unique<btCapsuleShape>(shape.radius, segment);
      break;
    default:
      shape.primitive = std::make_unique<btCapsuleShapeZ>(shape.radius, segment);
      break;
  }
  shape.mass = CapsuleMass(shape.radius, shape.halfSegment, shape.axis);
}

void BuildMesh(const ShapeDesc& desc, glm::vec3 scale, bool hull, BuiltShape& shape) {
  const MeshData* data = desc.mesh.get();
  const std::size_t triangles = data ? data->triangles.size() / 3 : 0;
  if (triangles == 0) {
    // An empty shape stands in, so collision() is not null when BuildShape sets the user pointer.
    // Rays miss it, as there is no mesh.
    shape.primitive = std::make_unique<btEmptyShape>();
    return;
  }
  auto mesh = std::make_unique<TriangleMesh>();
  mesh->source = desc.mesh;
  mesh->vertices.reserve(data->vertices.size());
  for (glm::vec3 v : data->vertices) mesh->vertices.push_back(v * scale);
  // Bullet reads the arrays through non-const pointers but does not write them.
  auto* indices = reinterpret_cast<int*>(const_cast<std::uint32_t*>(data->triangles.data()));
  mesh->arrays = std::make_unique<btTriangleIndexVertexArray>(
      static_cast<int>(triangles), indices, 3 * static_cast<int>(sizeof(int)), static_cast<int>(mesh->vertices.size()),
      &mesh->vertices[0].x, static_cast<int>(sizeof(glm::vec3)));
  mesh->tree = std::make_unique<btBvhTriangleMeshShape>(mesh->arrays.get(), true);
  if (hull) {
    // The hull shape copies the points, while the triangle arrays keep pointing into
    // mesh->vertices.
    auto convex = std::make_unique<btConvexHullShape>(&mesh->vertices[0].x, static_cast<int>(mesh->vertices.size()),
                                                      static_cast<int>(sizeof(glm::vec3)));
    convex->setMargin(kHullMargin);
    // Its mass as that of its bounding box.
    glm::vec3 min = mesh->vertices[0];
    glm::vec3 max = min;
    for (glm::vec3 v : mesh->vertices) {
      min = glm::min(min, v);
      max = glm::max(max, v);
    }
    shape.mass = BoxMass((max - min) / 2.0f);
    // The box need not be centred on the shape's origin: corners (0,0,0) and (2,2,2) put the
    // centre at (1,1,1).
    shape.mass.centre = (min + max) / 2.0f;
    shape.primitive = std::move(convex);
  }
  shape.mesh = std::move(mesh);
}

}  // namespace

BuiltShape BuildShape(const ShapeDesc& desc, glm::vec3 scale, bool hull, Collider& owner) {
  BuiltShape shape;
  shape.kind = desc.kind;
  switch (desc.kind) {
    case ShapeDesc::Kind::kBox:
      BuildBox(desc, scale, shape);
      break;
    case ShapeDesc::Kind::kSphere:
      BuildSphere(desc, scale, shape);
      break;
    case ShapeDesc::Kind::kCapsule:
      BuildCapsule(desc, scale, shape);
      break;
    case ShapeDesc::Kind::kMesh:
      BuildMesh(desc, scale, hull, shape);
      break;
  }
  // Lets a contact be traced back to its collider. Moving the BuiltShape keeps this valid, since
  // the Bullet shape stays where it is on the heap.
  shape.collision()->setUserPointer(&owner);
  return shape;
}

namespace {

// The nearest front face a mesh's tree offers along a ray.
class NearestTriangle : public btTriangleCallback {
 public:
  NearestTriangle(glm::vec3 origin, glm::vec3 direction, float max_distance)
      : origin_(origin), direction_(direction), max_distance_(max_distance) {}

  void processTriangle(btVector3* corners, int /*part*/, int index) override {
    // Triangles do not arrive in order of distance, so each hit shortens the reach for the rest.
    // On a tie the first one stays.
    const float reach = best_ ? best_->distance : max_distance_;
    auto hit =
        RayTriangle(origin_, direction_, FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2]), reach);
    if (!hit || (best_ && hit->distance >= best_->distance)) return;
    hit->triangle = index;
    best_ = hit;
  }
  const std::optional<LocalHit>& best() const { return best_; }

 private:
  glm::vec3 origin_;
  glm::vec3 direction_;
  float max_distance_;
  std::optional<LocalHit> best_;
};

}  // namespace

std::optional<LocalHit> RayTest(const BuiltShape& shape, glm::vec3 origin, glm::vec3 direction, float max_distance) {
  switch (shape.kind) {
    case ShapeDesc::Kind::kBox:
      return RayBox(origin, direction, shape.halfExtents, max_distance);
    case ShapeDesc::Kind::kSphere:
      return RaySphere(origin, direction, shape.radius, max_distance);
    case ShapeDesc::Kind::kCapsule:
      return RayCapsule(origin, direction, shape.radius, shape.halfSegment, shape.axis, max_distance);
    case ShapeDesc::Kind::kMesh:
      break;
  }
  // A mesh without triangles is a miss. Otherwise the real triangles are tested, even when
  // contacts use the hull.
  if (!shape.mesh) return std::nullopt;
  NearestTriangle nearest(origin, direction, max_distance);
  shape.mesh->tree->performRaycast(&nearest, ToBullet(origin), ToBullet(origin + direction * max_distance));
  return nearest.best();
}

}  // namespace platform::physics_internal
