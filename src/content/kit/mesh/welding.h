#pragma once
// Finding the vertices that stand at one place, and the face normals around them.

#include "content/kit/mesh/mesh_data.h"

namespace talvyn::kit {

// Positions closer than this count as one.
inline constexpr float kWeldDistance = 1e-5f;  // m

// For each position, an id shared by all positions at the same place (within kWeldDistance), counted from 0.
std::vector<int> WeldPositions(const std::vector<glm::vec3>& positions);

// cross(b - a, c - a): points out of the front face, and its length is twice the triangle's area.
glm::vec3 FaceNormal(const MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c);

}  // namespace talvyn::kit
