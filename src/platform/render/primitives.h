#pragma once
// Simple shapes for tests, benchmarks and placeholders. Front faces wind clockwise, seen from outside.
#include <memory>

#include "platform/render/mesh.h"

namespace platform {

// A width x height rectangle in the xy plane, its front towards -z (towards a camera behind it looking
// along +z). Uv (0, 0) is its bottom left corner as that camera sees it.
std::shared_ptr<Mesh> Quad(float width = 1, float height = 1);
// A unit cube centred on the origin.
std::shared_ptr<Mesh> Cube();
// A sphere of radius 0.5 around the origin, with smooth normals.
std::shared_ptr<Mesh> Sphere(int rings = 16, int segments = 32);
// A cone of radius 0.5 standing on the origin, 1 high, with its base closed.
std::shared_ptr<Mesh> Cone(int segments = 12);

}  // namespace platform
