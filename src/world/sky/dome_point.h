#pragma once
// Where a point of the dome picture lies on the dome mesh. The dome is a list of separate triangles, three
// vertices each, so a picture position maps into the first triangle whose uvs hold it.

#include <glm/glm.hpp>

#include <optional>
#include <span>

namespace talvyn::sky {

// The mesh point (in the mesh's own space) whose uv is `uv`, from the first of `triangles` vertex triples
// that holds it, edges included; none when no triple does.
std::optional<glm::vec3> PointAtUv(std::span<const glm::vec3> vertices, std::span<const glm::vec2> uvs, int triangles,
                                   glm::vec2 uv);

// The vertex whose uv lies nearest to `uv` (the first of equals); the origin for an empty mesh.
glm::vec3 VertexNearestUv(std::span<const glm::vec3> vertices, std::span<const glm::vec2> uvs, glm::vec2 uv);

}  // namespace talvyn::sky
