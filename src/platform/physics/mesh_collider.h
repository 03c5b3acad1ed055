#pragma once
// A collider made of triangles. Static ground should be made of these: rays against them are exact. On a
// moving body the mesh acts as its convex hull.

#include <span>

#include "platform/physics/collider.h"

namespace platform {

class MeshCollider : public Collider {
 public:
  MeshCollider() : Collider({.kind = ShapeDesc::Kind::kMesh}) {}

  // Three indices per triangle; a triangle's front face winds clockwise, and rays see only front faces.
  void SetMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> triangles) {
    SetSharedMesh(std::make_shared<const MeshData>(MeshData{std::move(vertices), std::move(triangles)}));
  }
  // Several colliders may share one mesh.
  void SetSharedMesh(std::shared_ptr<const MeshData> mesh) { SetShapeField(&ShapeDesc::mesh, std::move(mesh)); }
  const std::shared_ptr<const MeshData>& sharedMesh() const { return shape().mesh; }
  std::span<const glm::vec3> vertices() const {
    if (!shape().mesh) return {};
    return shape().mesh->vertices;
  }
  std::span<const std::uint32_t> triangles() const {
    if (!shape().mesh) return {};
    return shape().mesh->triangles;
  }

  bool convex() const { return shape().convex; }
  void SetConvex(bool convex) { SetShapeField(&ShapeDesc::convex, convex); }
};

}  // namespace platform
