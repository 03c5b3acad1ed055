#pragma once
// The sky's dome and its horizon bowl. The dome picture wraps once round the view: across is the compass
// (0 ahead along +z, a quarter to the right along +x), up runs from a little below the horizon to straight
// overhead. The dome is a list of separate triangles, so the sun placement tool can look up its pictures.

#include <glm/glm.hpp>

#include "content/kit/mesh/mesh_data.h"

namespace talvyn::content {

inline constexpr float kDomeLowest = -10;  // degrees of elevation at the picture's bottom edge
inline constexpr float kDomeRadius = 500;  // m; drawn behind everything whatever its size

// The direction from the centre that a point of the dome picture shows, and back.
glm::vec3 DomeDirection(glm::vec2 uv);
glm::vec2 DomeUv(glm::vec3 direction);

kit::MeshData DomeMesh();
// A bowl under the dome in one colour, opaque below the horizon and fading out just above it, so that the
// sky meets the fogged ground in the fog's colour.
kit::MeshData HorizonMesh();

}  // namespace talvyn::content
