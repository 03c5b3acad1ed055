#pragma once
// The plain description of a collider's shape: in its object's own axes, before the object's scale.

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// A triangle mesh: three indices into `vertices` per triangle.
struct MeshData {
  std::vector<glm::vec3> vertices;
  std::vector<std::uint32_t> triangles;
};

struct ShapeDesc {
  enum class Kind { kBox, kSphere, kCapsule, kMesh };

  Kind kind = Kind::kBox;
  glm::vec3 center{0};  // box, sphere, capsule
  glm::vec3 size{1};    // box: whole edge lengths, m
  float radius = 0.5f;  // sphere, capsule, m
  float height = 2;     // capsule: whole length, caps included, m
  int direction = 1;    // capsule: the axis it lies along, 0 x, 1 y, 2 z
  std::shared_ptr<const MeshData> mesh;
  // A mesh on a moving body is always used as its convex hull; a static one is used as it is, unless this asks
  // for the hull.
  bool convex = false;
};

}  // namespace platform
