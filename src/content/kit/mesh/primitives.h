#pragma once
// Ready shapes, centred on the origin unless said otherwise. Each is closed, with outward front faces,
// smooth normals with hard edges at its corners, tangents and uvs.

#include <functional>

#include "content/kit/mesh/mesh_data.h"

namespace talvyn::kit {

// A box of this size (m); each face has its own 0..1 uvs.
MeshData Box(const glm::vec3& size);

// Upright (along y), from -height/2 to height/2, with flat caps.
MeshData Cylinder(float radius, float height, int segments = 24);

// A cone standing on its base at y = 0 with its tip at y = height.
MeshData Cone(float radius, float height, int segments = 24);

MeshData Sphere(float radius, int segments = 24, int rings = 12);

// A ground sheet over x in [-size.x/2, size.x/2] and z in [-size.y/2, size.y/2], lifted by `height(x, z)`,
// facing up, with `cells` squares a side. Uvs are in metres over `metres_per_tile`.
struct HeightSheet {
  glm::vec2 size{10.0f, 10.0f};  // m
  glm::ivec2 cells{10, 10};
  std::function<float(float, float)> height;  // m; none gives a flat sheet
  float metres_per_tile = 1.0f;
  float crease_degrees = 60.0f;
};
MeshData Sheet(const HeightSheet& sheet);

}  // namespace talvyn::kit
